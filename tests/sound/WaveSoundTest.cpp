// Reading wave files for the sound channel: the encodings it plays, the layouts it copes with, the files it refuses.
#include "WaveSound.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace orbalo {

namespace {

// Format tags for the fmt chunk's first field. The rows below expect ParseWave to accept Pcm and
// Float and to refuse Adpcm, both as a plain tag and as the extensible header's sub-format.
constexpr quint16 Pcm = 1;
constexpr quint16 Adpcm = 2;
constexpr quint16 Float = 3;

// Writes the low `bytes` bytes of value, lowest first. For example, Le(0x1234, 2) gives
// "\x34\x12". Callers pass only 2 or 4, so the shift stays below 32.
QByteArray Le(quint32 value, int bytes) {
  QByteArray out(bytes, '\0');
  for (int i = 0; i < bytes; ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
  return out;
}

// A chunk as it is stored: id, length (the body's unless told otherwise), body, and a pad byte after an odd body.
QByteArray Chunk(const char* id, const QByteArray& body, std::optional<quint32> declared = std::nullopt) {
  // A row can pass declared to claim a length other than the body's, such as 1000 for an
  // eight-byte body. The pad byte still follows the real body's size, not the declared one.
  const auto size = declared.value_or(static_cast<quint32>(body.size()));
  return QByteArray(id, 4) + Le(size, 4) + body + (body.size() % 2 != 0 ? QByteArray(1, '\0') : QByteArray());
}

// The size field counts the form type's four bytes plus every chunk, that is, the file length
// minus 8. For 40 bytes of chunks it writes 44.
QByteArray Riff(const QByteArray& chunks, const char* type = "WAVE") {
  return "RIFF" + Le(static_cast<quint32>(chunks.size() + 4), 4) + QByteArray(type, 4) + chunks;
}

// Frame size and bytes per second are derived as in a real header. Two 16-bit channels give a
// frame of 4 and 44100 × 4 = 176400 bytes a second. Integer division turns 24 bits into 3 bytes
// and 12 bits into 1.
QByteArray Fmt(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
  const quint32 frame = channels * (bits / 8u);
  return Chunk("fmt ", Le(tag, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * frame, 4) + Le(frame, 2) + Le(bits, 2));
}

// The extensible header: the plain fields, then valid bits, speaker mask and the GUID naming the real encoding.
QByteArray ExtensibleFmt(quint16 subFormat, quint16 channels, quint32 rate, quint16 bits) {
  // The size field written as 22 equals the bytes after it: valid bits 2, mask 4, sub-format 2 and
  // the 14-byte tail. The whole body is 16 + 2 + 22 = 40 bytes.
  const quint32 frame = channels * (bits / 8u);
  const QByteArray guidTail = QByteArray::fromHex("000000001000800000aa00389b71");
  return Chunk("fmt ", Le(0xFFFE, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * frame, 4) + Le(frame, 2) +
                           Le(bits, 2) + Le(22, 2) + Le(bits, 2) + Le(0x4, 4) + Le(subFormat, 2) + guidTail);
}

// Eight bytes, used unchanged as the expected samples in most rows. They make four 16-bit mono
// frames, two 16-bit stereo frames, or two 32-bit values.
const QByteArray FourSamples = QByteArray::fromHex("0100ff7f0080feff");

}  // namespace

class TWaveSoundTest : public QObject {
  Q_OBJECT

 private slots:
  void playable_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("sampleFormat");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("samples");

    const QByteArray mono16 = Fmt(Pcm, 1, 44100, 16);
    QTest::newRow("16-bit mono") << Riff(mono16 + Chunk("data", FourSamples)) << int(QAudioFormat::Int16) << 1 << 44100
                                 << FourSamples;
    // Unsigned 8-bit bytes are copied through unchanged, including 0x00 and 0xff.
    const QByteArray bytes8("\x80\x7f\x00\xff", 4);
    QTest::newRow("8-bit stereo") << Riff(Fmt(Pcm, 2, 8000, 8) + Chunk("data", bytes8)) << int(QAudioFormat::UInt8) << 2
                                  << 8000 << bytes8;
    // Each 3-byte sample gains a zero low byte in front: 01 02 03 becomes 00 01 02 03. The value
    // moves into the top 24 bits of an Int32, and the sign byte fd fe ff stays on top.
    QTest::newRow("24-bit samples widen to 32")
        << Riff(Fmt(Pcm, 1, 48000, 24) + Chunk("data", "\x01\x02\x03\xfd\xfe\xff")) << int(QAudioFormat::Int32) << 1
        << 48000 << QByteArray("\x00\x01\x02\x03\x00\xfd\xfe\xff", 8);
    QTest::newRow("32-bit integers") << Riff(Fmt(Pcm, 2, 22050, 32) + Chunk("data", FourSamples))
                                     << int(QAudioFormat::Int32) << 2 << 22050 << FourSamples;
    QTest::newRow("32-bit float") << Riff(Fmt(Float, 1, 44100, 32) + Chunk("data", FourSamples))
                                  << int(QAudioFormat::Float) << 1 << 44100 << FourSamples;
    QTest::newRow("extensible header, PCM") << Riff(ExtensibleFmt(Pcm, 2, 44100, 16) + Chunk("data", FourSamples))
                                            << int(QAudioFormat::Int16) << 2 << 44100 << FourSamples;
    QTest::newRow("extensible header, float") << Riff(ExtensibleFmt(Float, 1, 96000, 32) + Chunk("data", FourSamples))
                                              << int(QAudioFormat::Float) << 1 << 96000 << FourSamples;
    // The three-byte JUNK body is followed by a pad byte. The parser must step over four bytes to
    // land on "fmt ".
    QTest::newRow("odd chunk before the format, padded")
        << Riff(Chunk("JUNK", "abc") + mono16 + Chunk("data", FourSamples)) << int(QAudioFormat::Int16) << 1 << 44100
        << FourSamples;
    // Only the data chunk's bytes become Samples. The LIST text after it must not be appended.
    QTest::newRow("chunks after the data stay out of the sound")
        << Riff(mono16 + Chunk("data", FourSamples) + Chunk("LIST", "INFOISFT")) << int(QAudioFormat::Int16) << 1
        << 44100 << FourSamples;
    QTest::newRow("data before the format")
        << Riff(Chunk("data", FourSamples) + mono16) << int(QAudioFormat::Int16) << 1 << 44100 << FourSamples;
    // The chunk claims 1000 bytes but only 8 exist. The 8 are kept.
    QTest::newRow("data cut short plays as far as it goes")
        << Riff(mono16 + Chunk("data", FourSamples, 1000)) << int(QAudioFormat::Int16) << 1 << 44100 << FourSamples;
    // Stereo 16-bit frames are 4 bytes. Of 10 data bytes, two whole frames (8 bytes) are kept and
    // the last 2 are dropped.
    QTest::newRow("a partial last frame is dropped")
        << Riff(Fmt(Pcm, 2, 44100, 16) + Chunk("data", FourSamples + "\x01\x02")) << int(QAudioFormat::Int16) << 2
        << 44100 << FourSamples;
  }

  void playable() {
    QFETCH(QByteArray, file);
    QFETCH(int, sampleFormat);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, samples);

    const std::optional<TWaveSound> sound = ParseWave(file);
    QVERIFY(sound.has_value());
    QCOMPARE(int(sound->Format.sampleFormat()), sampleFormat);
    QCOMPARE(sound->Format.channelCount(), channels);
    QCOMPARE(sound->Format.sampleRate(), rate);
    QCOMPARE(sound->Samples, samples);
  }

  void refused_data() {
    QTest::addColumn<QByteArray>("file");

    const QByteArray data = Chunk("data", FourSamples);
    QTest::newRow("empty") << QByteArray();
    // A RIFF header declaring size 4 and WAVE, with no chunks at all.
    QTest::newRow("header only") << QByteArray("RIFF\x04\x00\x00\x00WAVE", 12);
    // The same valid file with only its first four bytes swapped for RIFX.
    QTest::newRow("not RIFF") << QByteArray("RIFX") + Riff(Fmt(Pcm, 1, 44100, 16) + data).mid(4);
    QTest::newRow("not WAVE") << Riff(Fmt(Pcm, 1, 44100, 16) + data, "AVI ");
    QTest::newRow("no format") << Riff(data);
    QTest::newRow("no data") << Riff(Fmt(Pcm, 1, 44100, 16));
    // The fmt body stops after the rate, with no byte rate, frame size or bits.
    QTest::newRow("format chunk too short") << Riff(Chunk("fmt ", Le(Pcm, 2) + Le(1, 2) + Le(44100, 4)) + data);
    QTest::newRow("ADPCM") << Riff(Fmt(Adpcm, 1, 44100, 16) + data);
    QTest::newRow("12-bit PCM") << Riff(Fmt(Pcm, 1, 44100, 12) + data);
    // The data holds 16 bytes, enough for two 64-bit frames, so only the sample width can cause
    // the refusal.
    QTest::newRow("64-bit float") << Riff(Fmt(Float, 1, 44100, 64) + Chunk("data", FourSamples + FourSamples));
    QTest::newRow("extensible header, ADPCM") << Riff(ExtensibleFmt(Adpcm, 1, 44100, 16) + data);
    QTest::newRow("no channels") << Riff(Fmt(Pcm, 0, 44100, 16) + data);
    QTest::newRow("no sample rate") << Riff(Fmt(Pcm, 1, 0, 16) + data);
    // This rate does not fit in the int that QAudioFormat::sampleRate() returns.
    QTest::newRow("sample rate past int") << Riff(Fmt(Pcm, 1, 0x80000000u, 16) + data);
    // Two bytes are less than one 4-byte stereo frame, so no sample is left.
    QTest::newRow("no whole frame") << Riff(Fmt(Pcm, 2, 44100, 16) + Chunk("data", "\x01\x02"));
    // The LIST chunk claims 0xFFFFFFFF bytes, far past the file's end, so the data chunk behind it
    // cannot be reached by skipping.
    QTest::newRow("a chunk longer than the file")
        << Riff(Fmt(Pcm, 1, 44100, 16) + Chunk("LIST", "x", 0xFFFFFFFFu) + data);
  }

  void refused() {
    QFETCH(QByteArray, file);
    QVERIFY(!ParseWave(file).has_value());
  }

  void readsFromDisk() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("beep.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Riff(Fmt(Pcm, 1, 44100, 16) + Chunk("data", FourSamples)));
    file.close();

    // A file written to disk reads like a buffer. A missing name and a folder both give no sound.
    const std::optional<TWaveSound> sound = ReadWaveFile(path);
    QVERIFY(sound.has_value());
    QCOMPARE(sound->Samples, FourSamples);
    QVERIFY(!ReadWaveFile(folder.filePath(QStringLiteral("missing.wav"))).has_value());
    QVERIFY(!ReadWaveFile(folder.path()).has_value());
  }
};

}  // namespace orbalo

QTEST_GUILESS_MAIN(orbalo::TWaveSoundTest)
#include "WaveSoundTest.moc"
