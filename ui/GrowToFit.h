// Controls placed at fixed spots, grown to show their texts whole: a translated text never gets cut.
#pragma once

class QWidget;

namespace orbalo {

// Widens every label, button, check box and radio button inside form that is narrower than its text, and makes a
// wrapping label as tall as its lines; whatever stood right of or below a grown control moves along, and each
// frame, and form itself, grows to hold what it holds, keeping its margins. Controls inside a layout are left to
// it. A form whose texts fit keeps every control where it was; a fixed-size form stays fixed at its new size.
void GrowToFit(QWidget* form);

}  // namespace orbalo
