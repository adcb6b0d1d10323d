// The files the build places beside the program: the four cue sounds and the maker's settings.
#include "MakerConfig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace orbalo {

namespace {

// The fields ReadWave fills from the fmt chunk, plus the raw bytes of the data chunk; every field
// stays zero and Data stays empty until a chunk supplies it.
struct TWave {
  std::uint16_t Format = 0;
  std::uint16_t Channels = 0;
  std::uint32_t SampleRate = 0;
  std::uint16_t BitsPerSample = 0;
  QByteArray Data;
};

// Reads an unsigned 16-bit little-endian value at byte offset at. The caller must keep at + 2
// within the array, which ReadWave does by checking each chunk's end before reading its fields.
std::uint16_t Word(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<std::uint16_t>(bytes.constData() + at);
}

// The 32-bit counterpart of Word, needing four bytes from at.
std::uint32_t Long(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<std::uint32_t>(bytes.constData() + at);
}

// Walks the RIFF chunks; a file that is not a wave file comes back with Format 0.
TWave ReadWave(const QByteArray& bytes) {
  TWave wave;
  // A RIFF file opens with 'RIFF', a four-byte length that is not checked here, and then 'WAVE';
  // the chunks start at byte 12.
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return wave;
  // Each chunk is an eight-byte header (a four-letter id and a little-endian body size) followed
  // by its body; the loop stops when fewer than eight bytes remain.
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const auto size = static_cast<qsizetype>(Long(bytes, at + 4));
    const qsizetype body = at + 8;
    // A chunk that claims more bytes than the file holds empties the whole result, so a truncated
    // file fails the Format check just as a non-wave file does.
    if (body + size > bytes.size()) return TWave{};
    if (id == "fmt " && size >= 16) {
      wave.Format = Word(bytes, body);
      wave.Channels = Word(bytes, body + 2);
      wave.SampleRate = Long(bytes, body + 4);
      // Offsets within the fmt body are format 0, channels 2, sample rate 4 and bits per sample
      // 14; the byte rate and block align that lie between them are skipped.
      wave.BitsPerSample = Word(bytes, body + 14);
    } else if (id == "data") {
      wave.Data = bytes.mid(body, size);
    }
    // An odd-sized body is followed by one pad byte. A 5-byte chunk at 12 has its body at 20, so
    // the next header is at 20 + 5 + 1 = 26.
    at = body + size + size % 2;
  }
  return wave;
}

// The index counts 16-bit values, so index 3 reads bytes 6 and 7 of Data as a signed little-endian
// number.
std::int16_t Sample(const TWave& wave, qsizetype index) {
  return qFromLittleEndian<std::int16_t>(wave.Data.constData() + 2 * index);
}

// Resolves a file name against the folder of the running test executable, which is where the
// shipped files are expected.
QString BesideProgram(const QString& name) { return QDir(QCoreApplication::applicationDirPath()).filePath(name); }

}  // namespace

class TShippedFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void waveFile_data();
  void waveFile();
  void waveFilesDiffer();
  void makerSettings();
};

void TShippedFilesTest::waveFile_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"source.wav", "dest.wav", "line.wav", "record.wav"}) QTest::newRow(name) << name;
}

// Short 16-bit PCM mono that any player takes, audible but not clipped, starting and ending on silence.
void TShippedFilesTest::waveFile() {
  QFETCH(QString, name);
  QFile file(BesideProgram(name));
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
  const TWave wave = ReadWave(file.readAll());
  QCOMPARE(wave.Format, std::uint16_t{1});
  QCOMPARE(wave.Channels, std::uint16_t{1});
  QCOMPARE(wave.BitsPerSample, std::uint16_t{16});
  // This is checked before the division below, so the duration never divides by zero.
  QVERIFY(wave.SampleRate == 22050 || wave.SampleRate == 44100);

  // Each mono 16-bit sample takes two bytes, so at 22050 Hz the 0.1 s minimum is 2205 samples, or
  // 4410 bytes.
  const qsizetype samples = wave.Data.size() / 2;
  const double seconds = static_cast<double>(samples) / wave.SampleRate;
  // Passing this check means at least one sample exists, which the first-sample and last-sample
  // reads below rely on.
  QVERIFY2(seconds >= 0.1 && seconds <= 0.8, qPrintable(QString::number(seconds)));

  int peak = 0;
  for (qsizetype i = 0; i < samples; ++i) peak = std::max(peak, std::abs(static_cast<int>(Sample(wave, i))));
  // 32767 / 4 is 8191 in integer arithmetic, so the peak must exceed about a quarter of full scale
  // and stay below the largest positive value.
  QVERIFY2(peak > 32767 / 4 && peak < 32767, qPrintable(QString::number(peak)));
  QVERIFY(std::abs(Sample(wave, 0)) < 64);
  QVERIFY(std::abs(Sample(wave, samples - 1)) < 64);
}

void TShippedFilesTest::waveFilesDiffer() {
  QList<QByteArray> contents;
  for (const char* name : {"source.wav", "dest.wav", "line.wav", "record.wav"}) {
    QFile file(BesideProgram(QLatin1String(name)));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each file is compared whole against every earlier one; if two cues are identical, the check
    // fails and names the later file.
    QVERIFY2(!contents.contains(bytes), name);
    contents.append(bytes);
  }
}

// Read the way the program reads it, so a comment or a typo in the shipped file cannot hide a key.
void TShippedFilesTest::makerSettings() {
  const TMakerConfig maker = LoadMakerConfig(BesideProgram(QStringLiteral("maker.ini")).toStdString());
  QCOMPARE(QString::fromStdString(maker.WebSite), QStringLiteral("https://www.vantrel.example/"));
  QVERIFY(IsWebAddress(maker.WebSite));
  QCOMPARE(QString::fromStdString(maker.ScoreMail), QStringLiteral("scores@vantrel.example"));
  QVERIFY(maker.CodeKey.has_value());
  QVERIFY(std::any_of(maker.CodeKey->begin(), maker.CodeKey->end(), [](std::uint8_t b) { return b != 0; }));
}

}  // namespace orbalo

QTEST_GUILESS_MAIN(orbalo::TShippedFilesTest)
#include "ShippedFilesTest.moc"
