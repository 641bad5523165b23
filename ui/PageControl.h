#pragma once

// Pages of a form: a TPageControl holds TTabSheets; a sheet can be hidden (its tab goes)
// and shown again in its place, and made the active page.

#include <QString>
#include <QTabWidget>

#include "ui/Texto.h"

class TPageControl;

class TTabSheet : public QWidget {
    Q_OBJECT

public:
    explicit TTabSheet(QWidget* parent = nullptr);

    TPageControl* PageControl() const { return pageControl_; }
    // Adds the sheet as the control's last page.
    void SetPageControl(TPageControl* pageControl);
    QString Caption() const;
    void SetCaption(const TTexto& caption);
    int PageIndex() const;
    bool TabVisible() const;
    void SetTabVisible(bool visible);

protected:
    void changeEvent(QEvent* event) override;

private:
    TPageControl* pageControl_ = nullptr;
    TTexto caption_;
};

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent = nullptr);

    // A new sheet named `name` as the last page.
    TTabSheet* AddPage(const QString& name, const TTexto& caption);
    int PageCount() const { return count(); }
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const;
    // Showing a hidden sheet's tab first when it is activated.
    void SetActivePage(TTabSheet* sheet);
    int ActivePageIndex() const { return currentIndex(); }
};
