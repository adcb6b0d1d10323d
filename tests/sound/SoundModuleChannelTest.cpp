// The program's sound channel: when it loads the sound module (after the first paint, once the event loop is
// idle, or at a sound that comes sooner), and how it stays silent, with one line on standard error, when no module
// loads.
#include "SoundModuleChannel.h"

#include <QFile>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace orbalo {

namespace {

const QString RecordingModule = QStringLiteral(ORBALO_TEST_RECORDING_MODULE);

// What the recording module's channels have played so far in this process.
QStringList Played() { return QPluginLoader(RecordingModule).instance()->property("played").toStringList(); }

// Keeps the warnings logged while it lives.
class TWarningLog {
 public:
  TWarningLog() : Previous_(qInstallMessageHandler(Record)) { Lines().clear(); }
  ~TWarningLog() { qInstallMessageHandler(Previous_); }
  TWarningLog(const TWarningLog&) = delete;
  TWarningLog& operator=(const TWarningLog&) = delete;

  static QStringList& Lines() {
    static QStringList lines;
    return lines;
  }

 private:
  static void Record(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg) Lines().append(message);
  }

  QtMessageHandler Previous_;
};

// Notes whether the channel had loaded anything when the widget was painted first.
class TFirstPaintWatch : public QObject {
 public:
  TFirstPaintWatch(QWidget& widget, const TSoundModuleChannel& channel) : Channel_(channel) {
    widget.installEventFilter(this);
  }
  bool Painted() const { return Painted_; }
  bool LoadedByThen() const { return LoadedByThen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !Painted_) {
      Painted_ = true;
      LoadedByThen_ = Channel_.LoadTried();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const TSoundModuleChannel& Channel_;
  bool Painted_ = false;
  bool LoadedByThen_ = false;
};

}  // namespace

class TSoundModuleChannelTest : public QObject {
  Q_OBJECT

 private slots:
  void loadsOnceTheWindowIsPaintedAndTheLoopIdle() {
    TSoundModuleChannel channel({RecordingModule});
    QWidget window;
    const TFirstPaintWatch watch(window, channel);
    QCoreApplication::processEvents();
    QVERIFY(!channel.LoadTried());

    window.show();
    QTRY_VERIFY(channel.Loaded());
    QVERIFY(watch.Painted());
    QVERIFY(!watch.LoadedByThen());
    channel.Play(QStringLiteral("/sounds/line.wav"));
    QCOMPARE(Played().last(), QStringLiteral("/sounds/line.wav"));
  }

  // A click before the window has been painted sounds at once: the module is loaded for it.
  void aSoundBeforeThatLoadsTheModuleAtOnce() {
    TSoundModuleChannel channel({RecordingModule});
    channel.Play(QStringLiteral("/sounds/source.wav"));
    QVERIFY(channel.Loaded());
    QCOMPARE(Played().last(), QStringLiteral("/sounds/source.wav"));
  }

  void theFirstModuleFoundIsLoaded() {
    QTemporaryDir folder;
    TSoundModuleChannel channel({folder.filePath(QStringLiteral("orbalo-audio.so")), RecordingModule});
    channel.Play(QStringLiteral("/sounds/dest.wav"));
    QVERIFY(channel.Loaded());
    QCOMPARE(Played().last(), QStringLiteral("/sounds/dest.wav"));
  }

  // Each path may name the test's folder as %1.
  void withoutAModuleTheChannelIsSilent_data() {
    QTest::addColumn<QStringList>("modules");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no module") << QStringList{"%1/orbalo-audio.so", "%1/lib/orbalo/orbalo-audio.so"}
                               << "no sound module at %1/orbalo-audio.so or %1/lib/orbalo/orbalo-audio.so";
    QTest::newRow("a file that is no library") << QStringList{"%1/text.so"} << "%1/text.so";
    QTest::newRow("a library it needs is missing")
        << QStringList{QStringLiteral(ORBALO_TEST_MODULE_NEEDING_ABSENT_LIBRARY)} << "liborbalo_test_absent.so";
    const QString otherPlugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqoffscreen.so";
    QTest::newRow("a plugin of another kind") << QStringList{otherPlugin}
                                              << otherPlugin + " is not a sound module of this Orbalo";
  }

  void withoutAModuleTheChannelIsSilent() {
    QFETCH(QStringList, modules);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QFile text(folder.filePath(QStringLiteral("text.so")));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\n") > 0);
    text.close();
    for (QString& module : modules) module.replace(QLatin1String("%1"), folder.path());
    const qsizetype played = Played().size();

    const TWarningLog log;
    {
      TSoundModuleChannel channel(modules);
      QWidget window;
      window.show();
      QTRY_VERIFY(channel.LoadTried());
      QVERIFY(!channel.Loaded());
      channel.Play(QStringLiteral("/sounds/line.wav"));
      channel.Play(QStringLiteral("/sounds/record.wav"));
    }
    QCOMPARE(TWarningLog::Lines().size(), 1);
    const QString line = TWarningLog::Lines().constFirst();
    QVERIFY2(line.startsWith(QStringLiteral("Orbalo: playing no sounds: ")), qPrintable(line));
    QVERIFY2(line.contains(QString(reason).replace(QLatin1String("%1"), folder.path())), qPrintable(line));
    QVERIFY2(!line.contains(QLatin1Char('\n')), qPrintable(line));
    QCOMPARE(Played().size(), played);
  }
};

}  // namespace orbalo

QTEST_MAIN(orbalo::TSoundModuleChannelTest)
#include "SoundModuleChannelTest.moc"
