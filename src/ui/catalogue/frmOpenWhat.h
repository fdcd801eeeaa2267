#pragma once

#include "ui/catalogue/frmNewWhat.h"

// The Open chooser: a trainee's personal information, or the routine, program
// or exercise editors.
class frmOpenWhat : public ChooserWindow
{
    Q_OBJECT
public:
    // `trainee` is the current trainee; empty for none.
    explicit frmOpenWhat(const QString& trainee, QWidget* parent = nullptr);

protected:
    Chooser::Route route() const override;
};
