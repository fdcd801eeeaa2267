#pragma once

#include "ui/catalogue/frmNewWhat.h"

// The Open chooser: a trainee's personal information, or the routine, program
// or exercise editors.
class frmOpenWhat : public ChooserWindow
{
    Q_OBJECT
public:
    explicit frmOpenWhat(frmTrainees* main);

protected:
    Chooser::Route route() const override;
    void openTarget(const Chooser::Route& route) override;
};

// Opens the Open chooser over the main window.
void OpenOpenWhat(frmTrainees* main);
