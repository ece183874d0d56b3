// The window shade's decision: roll up, roll down or leave the window. Pure.
#pragma once

enum class ShadeAction { None, RollUp, RollDown };

struct ShadeInput {
    bool iconic = false;
    bool shadeOption = false;
    bool active = false;             // the program is being activated
    bool foregroundIsOurs = false;   // the new foreground window is one of ours
    bool rolledUp = false;
};

ShadeAction DecideShade(const ShadeInput& in);
