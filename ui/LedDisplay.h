// The four-cell LED score display: lime segments on black, showing the first four characters of its text.
#pragma once

#include <QLCDNumber>
#include <QString>

namespace orbalo {

class TLedDisplay : public QLCDNumber {
  Q_OBJECT

 public:
  static constexpr int CellCount = 4;

  explicit TLedDisplay(QWidget* parent = nullptr);

  // Shows the text from the left, one character per cell; a longer text loses its tail, cells past a
  // shorter one stay dark.
  void SetText(const QString& text);
  // What the cells show, one character each.
  QString ShownText() const;
  // The whole text without its padding ("10" for "  10"), also where the cells show only its first four
  // characters: what assistive technology reads as the display's value.
  QString Value() const { return Text_.trimmed(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Text_;
};

}  // namespace orbalo
