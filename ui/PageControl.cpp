/*
 * Implements form pages. A sheet keeps a pointer to its control and asks for its index on every
 * call, so the index stays correct after other pages change. Its caption is a TTexto and is
 * written to the tab again on each language change.
 */
#include "ui/PageControl.h"

#include <QEvent>

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {}

void TTabSheet::SetPageControl(TPageControl* pageControl) {
    if (pageControl_ == pageControl) return;
    // Moving to another control takes the tab off the old one first; setting the same control
    // again does nothing.
    if (pageControl_) pageControl_->removeTab(PageIndex());
    pageControl_ = pageControl;
    if (pageControl_) pageControl_->addTab(this, caption_.Traduzido());
}

QString TTabSheet::Caption() const {
    return caption_.Traduzido();
}

void TTabSheet::SetCaption(const TTexto& caption) {
    caption_ = caption;
    if (pageControl_) pageControl_->setTabText(PageIndex(), Caption());
}

void TTabSheet::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && pageControl_)
        pageControl_->setTabText(PageIndex(), Caption());
    QWidget::changeEvent(event);
}

int TTabSheet::PageIndex() const {
    // The index is -1 when the sheet is on no control.
    return pageControl_ ? pageControl_->indexOf(const_cast<TTabSheet*>(this)) : -1;
}

bool TTabSheet::TabVisible() const {
    return pageControl_ && pageControl_->isTabVisible(PageIndex());
}

void TTabSheet::SetTabVisible(bool visible) {
    if (pageControl_) pageControl_->setTabVisible(PageIndex(), visible);
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {}

TTabSheet* TPageControl::AddPage(const QString& name, const TTexto& caption) {
    auto* sheet = new TTabSheet(this);
    sheet->setObjectName(name);
    // The caption is set before the sheet joins the control, so addTab gets the text.
    sheet->SetCaption(caption);
    sheet->SetPageControl(this);
    return sheet;
}

TTabSheet* TPageControl::Pages(int index) const {
    return qobject_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const {
    return qobject_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* sheet) {
    const int index = indexOf(sheet);
    if (index < 0) return;
    // A sheet that is not on this control is ignored.
    if (!isTabVisible(index)) setTabVisible(index, true);
    setCurrentIndex(index);
}
