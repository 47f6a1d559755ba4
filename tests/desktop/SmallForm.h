#pragma once
// A small toolkit form for the view tests: a label with an edit, a check box,
// a button and a list in rows, and a page control of two pages.
#include "toolkit/Buttons.h"
#include "toolkit/Containers.h"
#include "toolkit/EditControls.h"
#include "toolkit/Form.h"
#include "toolkit/ListControls.h"
#include "toolkit/PageControl.h"

struct TSmallForm : TForm {
    TPanel Panel;
    TLabel Label;
    TEdit Edit;
    TCheckBox Check;
    TButton Button;
    TComboBox Combo;
    TPageControl Pages;
    TTabSheet One;
    TTabSheet Two;
    TLabel OnTwo;

    TSmallForm()
    {
        SetCaption("Small");
        SetBounds(0, 0, 320, 260);
        Panel.SetParent(this);
        Panel.SetAlign(alClient);
        Label.SetParent(&Panel);
        Label.SetCaption("&Name");
        Edit.SetParent(&Panel);
        Check.SetParent(&Panel);
        Check.SetCaption("Loud");
        Button.SetParent(&Panel);
        Button.SetCaption("&Go");
        Combo.SetParent(&Panel);
        Combo.SetStyle(csDropDownList);
        for (const char* item : {"64", "128", "256"})
            Combo.Items().Add(item);
        Combo.SetItemIndex(0);
        Pages.SetParent(&Panel);
        Pages.SetHeight(90);
        One.SetParent(&Pages);
        One.SetCaption("One");
        Two.SetParent(&Pages);
        Two.SetCaption("Two");
        OnTwo.SetParent(&Two);
        OnTwo.SetCaption("second page");
        Pages.SetActivePage(&One);
    }
};
