// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/CreateControl.h"

#include "visual/controls/ButtonControl.h"
#include "visual/controls/CheckBoxControl.h"
#include "visual/controls/ComboBoxControl.h"
#include "visual/controls/DateTimeControl.h"
#include "visual/controls/EditDoubleControl.h"
#include "visual/controls/ListBoxControl.h"
#include "visual/controls/StaticControl.h"

namespace {

using Factory = CControl* (*)(const ControlDescription&);

// Gives every kind's constructor the same function type, so that one table can hold them all. A
// kind needs a constructor taking name, value and attributes, and must derive from CControl.
template <class Kind> CControl* Make(const ControlDescription& d) {
    return new Kind(d.name, d.value, d.attributes);
}

struct KindEntry {
    const char16_t* type;
    Factory make;
};

// Tested in this order, by exact name.
constexpr KindEntry Kinds[] = {
    {u"static", Make<CStaticControl>},          {u"button", Make<CButtonControl>},
    {u"check_box", Make<CCheckBoxControl>},     {u"edit", Make<CEditControl>},
    {u"edit_number", Make<CEditNumberControl>}, {u"edit_double", Make<CEditDoubleControl>},
    {u"combo_box", Make<CComboBoxControl>},     {u"list_box", Make<CListBoxControl>},
    {u"date_ctrl", Make<CDateTimeControl>},
};

} // namespace

// A non-null result tells that the type was found in Kinds; the result of Create is not passed on.
IControl* CreateControl(const ControlDescription& description, platform::Window* parent, int id) {
    for (const KindEntry& kind : Kinds) {
        if (description.type != kind.type)
            continue;
        CControl* control = kind.make(description);
        // Name, value and attributes are already in the object, since some kinds read them while
        // creating the window. A kind may also notify the parent from inside Create, before the
        // caller has the returned pointer.
        control->Create(description.x, description.y, description.width, description.height,
                        description.style, description.text, parent, id);
        return control;
    }
    return nullptr;
}
