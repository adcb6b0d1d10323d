// A library that a test's sound module makes its channel with, kept where the loader does not look.
#pragma once

#include "SoundChannel.h"

#include <memory>

std::unique_ptr<orbalo::TSoundChannel> OrbaloAbsentLibraryChannel();
