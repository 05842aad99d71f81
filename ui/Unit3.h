// The settings window: a difficulty preset, and the game window's colour and font choosers.
#pragma once

#include "ui/Form.h"

class TForm3 : public Form {
    Q_OBJECT
public:
    TForm3();
};

extern TForm3* Form3;
