// The dialog that lists the ten best scores of the current configuration and can clear them.
#pragma once

#include "GameSettings.h"
#include "HighScoreTable.h"

#include <QDialog>
#include <QPoint>

#include <cstdint>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace orbalo {

class TfmHigh : public QDialog {
  Q_OBJECT

 public:
  // Fills the list from the table of the configuration in settings, with table.HighlightRank selected.
  TfmHigh(QWidget* owner, const TGameSettings& settings, THighScoreTable& table);

 protected:
  // The question before clearing; true when the player confirms.
  virtual bool ConfirmClear();
  // Esc presses "Clear" and leaves the dialog open.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void FormCreate();
  void FitTitle();
  // The width a name's text has in its column.
  int NameRoom() const;
  // Asks for confirmation, then zeroes the scores of the table and empties the list; the names stay.
  void Button2Click();
  // The borderless window is moved by dragging the exposed parts of its frame.
  void Panel1MouseDown(QPoint point);
  void Panel1MouseMove(QPoint point);
  void Panel1MouseUp();

  const TGameSettings& Settings_;
  THighScoreTable& Table_;
  bool Dragging_ = false;
  QPoint DragPoint_;
  // Taken when the dialog opens: Clear acts on this mode even if the settings change meanwhile.
  std::int32_t ModeIndex_ = 0;
  int RowHeight_ = 0;

  QFrame* Frame_;
  QLabel* Title_;
  QTreeWidget* ScoreList_;
  QPushButton* ClearButton_;
};

// Runs the dialog modally on the owner.
void ShowHighScores(QWidget* owner, const TGameSettings& settings, THighScoreTable& table);

}  // namespace orbalo
