// The About window: the maker's credits and a line-drawing animation in its picture area.
#pragma once

#include "ui/Form.h"

class TForm4 : public Form {
    Q_OBJECT
public:
    TForm4();
};

extern TForm4* Form4;
