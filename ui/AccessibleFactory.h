// Makes Qt give the program's own drawn widgets the accessible interfaces that say what they show.
#pragma once

namespace orbalo {

// Installs the factory once, however often it is called; every widget it serves calls it when it is made.
void InstallAccessibleFactory();

}  // namespace orbalo
