// Makes no channel: what the test needs of this library is that it cannot be found.
#include "AbsentLibrary.h"

std::unique_ptr<orbalo::TSoundChannel> OrbaloAbsentLibraryChannel() { return nullptr; }
