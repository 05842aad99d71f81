// SPDX-License-Identifier: GPL-3.0-or-later
// The game window's colour chooser: Qt's colour dialog that opens at the colour last confirmed.
#include "ui/ColorDialog.h"

#include "ui/Form.h"
#include "ui/ScreenPlacement.h"

ColorDialog::ColorDialog(QWidget* parent) : QColorDialog(parent)
{
    // Qt's own dialog speaks Czech through its translation; a desktop's native one might not.
    setOption(DontUseNativeDialog);
    scrollWhenShrunk(*this);
}

bool ColorDialog::execute(QWidget& blocked)
{
    // A cancelled visit may have left another colour showing.
    setCurrentColor(colour_);
    openOverBlockedWindow(*this, blocked);
    if (exec() != Accepted)
        return false;
    colour_ = selectedColor();
    return true;
}
