// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// One steering attribute of a control; a key may occur several times in a description.
using ControlAttribute = std::pair<std::u16string, std::u16string>;
using ControlAttributes = std::vector<ControlAttribute>;

// Declarative description of one control of an input panel, turned into a live control by CreateControl.
struct ControlDescription {
    std::u16string type; // kind name: "static", "button", "check_box", "edit", ...
    int x = 0;           // top-left corner in the parent's client coordinates
    int y = 0;
    int width = 0;
    int height = 0;
    int style = 0;                // extra platform style bits (text alignment for "static")
    std::u16string text;          // window caption: the label of a button or check box
    std::u16string name;          // identifies the control in notifications and in "dependents"
    std::u16string value;         // initial value
    ControlAttributes attributes; // ordered (key, value) pairs
};
