// Which wave file a cue plays and when: the path rules, and the cues of a real game played move by move.
#include "BoardText.h"
#include "CuePlayer.h"
#include "Game.h"
#include "RecordingChannel.h"
#include "RecordingHost.h"
#include "ScriptedRandom.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>

namespace orbalo {
namespace {

// The cuePath rows expect this folder with the stored name appended unchanged, so 'LINE.WAV'
// becomes '/opt/orbalo/LINE.WAV'. The case matching in nameMatchesTheFileWhateverItsCase uses a
// real temporary folder instead.
const QString ProgramDir = QStringLiteral("/opt/orbalo");

// File names become the paths the player must have asked for; other entries stay as they are.
QStringList ExpectedLog(const QStringList& entries) {
  QStringList log;
  // Only the '.wav' suffix decides, with its case as written: 'line.wav' becomes
  // '/opt/orbalo/line.wav', while 'asked for a name' passes through as it is.
  for (const QString& entry : entries) log.append(entry.endsWith(".wav") ? QDir(ProgramDir).filePath(entry) : entry);
  return log;
}

// The last three turns of a game on a nearly full board: a line of 9s, a quiet move, and the move that fills it.
const QStringList EndingBoard = {
    "9********", "*********", "*********", "*********", "*********",
    "*********", "*********", "*********", "9999.****",
};
// Three turns of two clicks each; every click is a pair of values handed in order to
// HandleCellClick, and the empty comments mark where each turn ends.
const QList<int> EndingClicks = {0, 0, 8, 4, /**/ 4, 4, 0, 0, /**/ 2, 2, 4, 4};
// Eighteen values, each queued as a separate draw of the scripted random source; gameCues requires
// every one of them to be used.
const QList<int> EndingScript = {8, 0, 8, 2, 8, 4, 8, 8, 8, /**/ 8, 1, 8, 3, 2, 2, 0, 0, 0};

}  // namespace

class TCuePlayerTest : public QObject {
  Q_OBJECT

 private slots:
  void cuePath_data() {
    QTest::addColumn<bool>("useSounds");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("path");

    QTest::newRow("a bare name") << true << QByteArray("line.wav") << "/opt/orbalo/line.wav";
    QTest::newRow("the name's case is kept") << true << QByteArray("LINE.WAV") << "/opt/orbalo/LINE.WAV";
    // The stored bytes are not read as UTF-8: byte E9 has to come out as U+00E9 in the path.
    QTest::newRow("code-page letters") << true << QByteArray("\xe9t\xe9.wav") << "/opt/orbalo/\u00e9t\u00e9.wav";
    QTest::newRow("dots inside a bare name") << true << QByteArray("a..b.wav") << "/opt/orbalo/a..b.wav";
    QTest::newRow("sounds off") << false << QByteArray("line.wav") << QString();
    QTest::newRow("no file chosen") << true << QByteArray() << QString();
    // Any name with a separator of either style, a parent folder, an absolute path or a drive
    // letter gets no path at all, so nothing is played for it.
    QTest::newRow("a subfolder") << true << QByteArray("sub/line.wav") << QString();
    QTest::newRow("a subfolder, Windows style") << true << QByteArray("sub\\line.wav") << QString();
    QTest::newRow("the parent folder") << true << QByteArray("../line.wav") << QString();
    QTest::newRow("the parent folder alone") << true << QByteArray("..") << QString();
    QTest::newRow("an absolute path") << true << QByteArray("/tmp/line.wav") << QString();
    QTest::newRow("a drive") << true << QByteArray("C:line.wav") << QString();
  }

  void cuePath() {
    QFETCH(bool, useSounds);
    QFETCH(QByteArray, name);
    QFETCH(QString, path);

    TGameSettings settings;
    settings.UseSounds = useSounds;
    settings.SoundFile(scLine) = name.toStdString();
    TRecordingChannel channel;
    TCuePlayer player(settings, ProgramDir, channel);
    player.PlayCue(scLine);

    // Both the path rule and the player are checked: the player must hand exactly that path to the
    // channel once, or play nothing when the rule gives none.
    QCOMPARE(CuePath(settings, ProgramDir, scLine).value_or(QString()), path);
    QCOMPARE(channel.Played, path.isEmpty() ? QStringList() : QStringList{path});
  }

  // A stored name that differs from the file in the program's folder only in case plays that file.
  void nameMatchesTheFileWhateverItsCase_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("played");
    QTest::newRow("spelt as on disk") << QByteArray("line.wav") << "line.wav";
    QTest::newRow("upper case") << QByteArray("LINE.WAV") << "line.wav";
    QTest::newRow("mixed case, file in mixed case") << QByteArray("bell.wav") << "Bell.WAV";
    QTest::newRow("no such file") << QByteArray("gone.wav") << "gone.wav";
  }

  void nameMatchesTheFileWhateverItsCase() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, played);
    // The files are created empty inside a fresh folder that is removed when the test ends.
    QTemporaryDir folder;
    for (const char* name : {"line.wav", "Bell.WAV"}) {
      QVERIFY(QFile(folder.filePath(QLatin1String(name))).open(QIODevice::WriteOnly));
    }

    TGameSettings settings;
    settings.SoundFile(scLine) = stored.toStdString();
    // Names are matched ignoring case, and the result carries the spelling on disk, so a stored
    // 'bell.wav' yields 'Bell.WAV'. A stored name with no match in any case is joined as stored.
    QCOMPARE(CuePath(settings, folder.path(), scLine), std::optional<QString>(folder.filePath(played)));
  }

  void eachCuePlaysItsOwnFile() {
    TGameSettings settings;
    settings.SoundFile(scDest) = "move.wav";
    TRecordingChannel channel;
    TCuePlayer player(settings, ProgramDir, channel);
    // Only scDest was renamed, so the other three cues play their default file names, and the log
    // keeps the order of the calls.
    for (const TSoundCue cue : {scRecord, scLine, scDest, scSource}) player.PlayCue(cue);

    QCOMPARE(channel.Played, ExpectedLog({"record.wav", "line.wav", "move.wav", "source.wav"}));
  }

  void gameCues_data() {
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QList<int>>("nextColors");
    QTest::addColumn<QList<int>>("script");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<bool>("useSounds");
    QTest::addColumn<int>("silentCue");
    QTest::addColumn<QStringList>("log");

    // Two runs meet at the cell the move fills, yet only one line cue is expected for the move.
    QTest::newRow("a move completing two runs sounds the line once")
        << QStringList{"****8****", "****8****", "****8****", "****8****", "8888.****", "*********", "*********",
                       "*********", "********8"}
        << QList<int>{1, 2, 3} << QList<int>{} << QList<int>{8, 8, 4, 4} << true << 0
        << QStringList{"source.wav", "dest.wav", "line.wav"};
    // Each dropped ball that completes a run sounds its own line cue, so this one move yields two
    // of them.
    QTest::newRow("two dropped balls completing runs sound the line twice")
        << QStringList{"8888.****", "*********", "9999.****", "*********", "****.****", "*********", "******.**",
                       "*********", "*********"}
        << QList<int>{8, 9, 1} << QList<int>{0, 4, 2, 4, 6, 6, 0, 0, 0} << QList<int>{8, 8, 4, 4} << true << 0
        << QStringList{"source.wav", "dest.wav", "line.wav", "line.wav"};
    // The record cue is logged before both dialog marks, which shows that it plays before the name
    // is asked.
    QTest::newRow("a game ending in the table: the record sounds before the name is asked")
        << EndingBoard << QList<int>{8, 8, 8} << EndingScript << EndingClicks << true << 0
        << QStringList{"source.wav", "dest.wav", "line.wav", "source.wav", "dest.wav", "source.wav", "dest.wav",
                       "record.wav", "asked for a name", "showed the high scores"};
    // This is the same game with the line file cleared: only the line cue disappears, while the
    // record cue and the dialog marks stay in place.
    QTest::newRow("no file chosen for the line")
        << EndingBoard << QList<int>{8, 8, 8} << EndingScript << EndingClicks << true << int(scLine)
        << QStringList{"source.wav", "dest.wav", "source.wav", "dest.wav", "source.wav", "dest.wav", "record.wav",
                       "asked for a name", "showed the high scores"};
    // With sounds off, the log holds only the dialog marks that OnCall writes into it.
    QTest::newRow("sounds off: silence throughout")
        << EndingBoard << QList<int>{8, 8, 8} << EndingScript << EndingClicks << false << 0
        << QStringList{"asked for a name", "showed the high scores"};
  }

  void gameCues() {
    QFETCH(QStringList, board);
    QFETCH(QList<int>, nextColors);
    QFETCH(QList<int>, script);
    QFETCH(QList<int>, clicks);
    QFETCH(bool, useSounds);
    QFETCH(int, silentCue);
    QFETCH(QStringList, log);

    TGameSettings settings;
    // These settings match the boards: nine rows of nine cells, with colours up to 9.
    settings.EasyMode = true;
    settings.ColorCount = 9;
    settings.GridSize = 9;
    settings.UseSounds = useSounds;
    // A silentCue of 0 clears nothing; any other value is cast to the cue whose file is emptied.
    if (silentCue != 0) settings.SoundFile(static_cast<TSoundCue>(silentCue)).clear();
    THighScoreTable table;
    TRecordingChannel channel;
    TCuePlayer player(settings, ProgramDir, channel);
    // Cues go through the cue player, as in the window; the two record dialogs leave a mark in the same log as
    // the sounds, so that their order shows.
    TRecordingHost host;
    host.RecordName = "Ann";
    host.OnCue = [&player](TSoundCue cue) { player.PlayCue(cue); };
    // OnCall writes into the channel's log, so the dialog marks and the sounds interleave in one
    // list whose order can be compared.
    host.OnCall = [&channel](const std::string& call) {
      if (call.starts_with("AskRecordName:")) channel.Played.append(QStringLiteral("asked for a name"));
      if (call == "ShowHighScores") channel.Played.append(QStringLiteral("showed the high scores"));
    };
    TScriptedRandom random(TScriptedRandom::TPastScript::Zero);
    for (const int value : script) random.Script({value});
    TGame game(settings, table, host, random);
    TPicture rows;
    for (const QString& row : board) rows.push_back(row.toStdString());
    const TBoardText text = ReadBoard(rows);
    // The board must read without a fault before the state below is taken from it.
    QCOMPARE(QString::fromStdString(text.Fault), QString());
    game.State.Board = text.Board;
    game.State.FreeCells = text.FreeCells;
    // nextColors must hold at least NextBallCount entries.
    for (int i = 0; i < NextBallCount; ++i) game.State.NextColors[static_cast<std::size_t>(i)] = nextColors[i];
    // The board, free cells and next colours are set by hand above, so the play state is set to
    // picking a ball to match them.
    game.PlayState = psPickBall;

    // Clicks go in pairs; because of the i + 1 < size bound, a trailing odd value would be
    // ignored.
    for (int i = 0; i + 1 < clicks.size(); i += 2) game.HandleCellClick(clicks[i], clicks[i + 1]);

    QCOMPARE(channel.Played, ExpectedLog(log));
    // Every scripted value must be drawn, so a game that draws fewer values than the script holds
    // fails here.
    QCOMPARE(random.Unused(), std::size_t{0});
    QVERIFY(random.Faults.empty());
  }
};

}  // namespace orbalo

QTEST_GUILESS_MAIN(orbalo::TCuePlayerTest)
#include "CuePlayerTest.moc"
