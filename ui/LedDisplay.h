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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Text_;
};

}  // namespace orbalo
