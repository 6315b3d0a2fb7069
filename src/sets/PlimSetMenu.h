// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quandrelo {

// The entries of the Plim Sets menu, in menu order.
enum class PlimSetEntry { Default, Alternative, Balls, Bing, LineUp, Stars, Triangles, Custom };

// The folder name a built-in entry stands for ("default", "alternative", ...); empty for Custom.
std::string_view SetNameOf(PlimSetEntry entry);

// The entry that carries the check mark for a set name, compared without
// regard to case; any other name is a custom set.
PlimSetEntry EntryForSetName(std::string_view setName);

// The main window keeps exactly one Plim Set entry checked.
class PlimSetMenuMarks {
public:
    virtual ~PlimSetMenuMarks() = default;
    virtual void CheckPlimSetEntry(PlimSetEntry entry) = 0;
};

}  // namespace quandrelo
