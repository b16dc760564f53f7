#pragma once
// The bytes of a text built into the program as a Qt resource.

#include <QString>

#include <string_view>

namespace huevane {

// The resource's bytes, valid for the rest of the run; empty when there is no such
// resource. Stored uncompressed, they are read in place, with no copy on the heap.
std::string_view BuiltInText(const QString &path);

}  // namespace huevane
