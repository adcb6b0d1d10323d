// Opens the maker's web site in the default browser, but only a web address.
#pragma once

#include <string>

class QWidget;

namespace orbalo {

// Opens address when it is an http or https address; otherwise tells the player briefly that no
// web site is configured. The browser's own result is not looked at.
void OpenWebSite(QWidget* owner, const std::string& address);

}  // namespace orbalo
