/*
 * Turns a report's bands and a provider's rows into pages, one page per layoutPage call. begin
 * reads the first row into a FlowState, and each page carries that state through title, group
 * header, detail, group footer and summary, with advance and nextRow choosing what follows.
 * measure builds each band's items in mm from the band's top, bestCut and cutAllowed find where a
 * detail band may split, and place copies the part between two heights onto the page. Because the
 * state keeps the row and the offset already printed, restore lets any page be laid out again.
 */
#include "report/LayoutEngine.h"

#include <algorithm>
#include <cmath>

#include "report/DataProvider.h"
#include "db/Field.h"
#include "db/Formats.h"
#include "report/Report.h"

namespace report {

namespace {

// This tolerance, in mm, keeps rounding in sums of line heights from putting a cut or a line on
// the wrong side of an edge.
constexpr double kEps = 1e-6;
// Less room than this for a band that starts a page: the band is printed as it is.
constexpr double kMinRoom = 1.0;

// Numbers, and text that parses as one, go through formatNumber; dates go through toString; null
// gives an empty string, and anything else keeps the provider's text. For example, the text "12.5"
// is formatted as the number 12.5.
QString formatted(const Cell& cell, const QString& format) {
    const QVariant& v = cell.value;
    if (!v.isValid() || v.isNull()) return {};
    if (db::isNumericKind(db::kindOfValue(v).value_or(db::FieldKind::Text)))
        return db::formatNumber(v.toDouble(), format);
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().toString(format);
    if (v.metaType().id() == QMetaType::QDate) return v.toDate().toString(format);
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? db::formatNumber(d, format) : cell.text;
}

}  // namespace

LayoutEngine::LayoutEngine(Report& report, DataProvider* provider, const QDateTime& printed)
    : report_(report), provider_(provider), printed_(printed), setup_(report.Page()) {
    // Collects every field the report reads, both group fields and data texts, so that snapshot
    // copies only those from each row.
    for (Band* band : report_.Bands()) {
        if (!band->GroupField().isEmpty()) fields_.append(band->GroupField().toUpper());
        for (Item* item : band->Items())
            if (auto* data = qobject_cast<DataText*>(item); data && !data->DataField().isEmpty())
                fields_.append(data->DataField().toUpper());
    }
    fields_.removeDuplicates();

    // The room a row has on a page that holds nothing else: what decides whether a row that
    // does not fit is moved to the next page whole or split.
    const Band* header = enabledBand(BandType::PageHeader);
    const Band* columns = enabledBand(BandType::ColumnHeader);
    const Band* footer = enabledBand(BandType::PageFooter);
    // For example, 270 mm of content, a 15 mm page header, no column header and a 10 mm footer
    // leave 245 mm.
    freshRoom_ = setup_.contentRect().height() - (header ? header->Height() : 0) -
                 (columns ? columns->Height() : 0) - (footer ? footer->Height() : 0);
}

Band* LayoutEngine::enabledBand(BandType type) const {
    Band* band = report_.FindBand(type);
    return band && band->Enabled() ? band : nullptr;
}

// Grouping needs data and an enabled group header that has a field; without it, the group stages
// yield no band and are skipped.
bool LayoutEngine::grouping() const {
    const Band* header = enabledBand(BandType::GroupHeader);
    return provider_ && header && !header->GroupField().isEmpty();
}

Band* LayoutEngine::bandFor(FlowState::Stage stage) const {
    switch (stage) {
        case FlowState::Stage::Title:
            return enabledBand(BandType::Title);
        case FlowState::Stage::GroupHeader:
            return grouping() ? enabledBand(BandType::GroupHeader) : nullptr;
        case FlowState::Stage::Detail:
            return enabledBand(BandType::Detail);
        case FlowState::Stage::GroupFooter:
            return grouping() ? enabledBand(BandType::GroupFooter) : nullptr;
        case FlowState::Stage::Summary:
            return enabledBand(BandType::Summary);
        case FlowState::Stage::Done:
            break;
    }
    return nullptr;
}

// The bands of a row keep this copy of each field's value and display text after the provider has
// moved on.
RowValues LayoutEngine::snapshot() const {
    RowValues values;
    for (const QString& field : fields_)
        values.insert(field, {provider_->value(field), provider_->text(field)});
    return values;
}

bool LayoutEngine::begin(FlowState& state) {
    state = FlowState();
    if (!provider_) return true;
    const bool any = provider_->first();
    // A field the data lacks throws even when there are no rows.
    for (const QString& field : fields_)
        if (!provider_->hasField(field))
            throw ReportError(QStringLiteral("Field '%1' not found").arg(field));
    // With no rows, row stays -1, so after the title dataStage goes straight to the summary; the
    // report prints at all only if PrintIfEmpty is set.
    if (!any) {
        state.ended = true;
        return report_.PrintIfEmpty();
    }
    state.row = 0;
    state.current = snapshot();
    return true;
}

// An ended state, or one taken before any row, needs no data. A row that seek can no longer reach
// means the rows changed since the state was taken.
void LayoutEngine::restore(const FlowState& state) {
    if (provider_ && !state.ended && state.row >= 0 && !provider_->seek(state.row))
        throw ReportError(QStringLiteral("The report's data changed while it was printed"));
}

FlowState::Stage LayoutEngine::dataStage(const FlowState& state) const {
    if (!provider_) return FlowState::Stage::Detail;  // a report without data prints it once
    if (state.row < 0) return FlowState::Stage::Summary;
    return grouping() ? FlowState::Stage::GroupHeader : FlowState::Stage::Detail;
}

// Closes a detail row: the new row starts at offset 0, and the old row becomes previous. The stage
// stays Detail unless the group field changed, which sends the flow to the group footer and then
// to a new group header.
void LayoutEngine::nextRow(FlowState& state) {
    state.offset = 0;
    if (!provider_) {
        state.ended = true;
        state.stage = FlowState::Stage::Summary;
        return;
    }
    state.previous = state.current;
    // After the last row, the last group still gets its footer before the summary.
    if (!provider_->next()) {
        state.ended = true;
        state.stage = grouping() ? FlowState::Stage::GroupFooter : FlowState::Stage::Summary;
        return;
    }
    ++state.row;
    state.current = snapshot();
    if (grouping()) {
        const QString key = enabledBand(BandType::GroupHeader)->GroupField().toUpper();
        // QVariant comparison: a group field holding 7 then 7 keeps one group, while 7 then 8
        // closes the first group.
        if (state.current.value(key).value != state.previous.value(key).value)
            state.stage = FlowState::Stage::GroupFooter;
    }
}

// Title leads to the first data stage, group header to detail, detail to the next row, group
// footer to the next header or the summary, and summary to Done.
void LayoutEngine::advance(FlowState& state) {
    using Stage = FlowState::Stage;
    switch (state.stage) {
        case Stage::Title:
            state.stage = dataStage(state);
            break;
        case Stage::GroupHeader:
            state.stage = Stage::Detail;
            break;
        case Stage::Detail:
            nextRow(state);
            break;
        case Stage::GroupFooter:
            state.stage = state.ended ? Stage::Summary : Stage::GroupHeader;
            break;
        case Stage::Summary:
        case Stage::Done:
            state.stage = Stage::Done;
            break;
    }
}

// A label gives its caption; a data text gives its field from the given row, formatted when it has
// a display format; a system item gives its own text followed by the value. Other items give
// nothing.
QString LayoutEngine::textOf(const TextItem& item, const RowValues& values,
                             const PageContext& ctx) const {
    switch (item.Type()) {
        case ItemType::Label:
            return static_cast<const Label&>(item).Caption();
        case ItemType::DataText: {
            const auto& data = static_cast<const DataText&>(item);
            const Cell cell = values.value(data.DataField().toUpper());
            return data.DisplayFormat().isEmpty() ? cell.text
                                                  : formatted(cell, data.DisplayFormat());
        }
        case ItemType::SysData: {
            const auto& sys = static_cast<const SysData&>(item);
            QString text;
            switch (sys.Kind()) {
                case SysData::Data::DateTime:
                    text = db::DateTimeToStr(printed_);
                    break;
                case SysData::Data::Date:
                    text = db::DateToStr(printed_);
                    break;
                case SysData::Data::Time:
                    text = printed_.toString(db::LongTimeFormat());
                    break;
                case SysData::Data::PageNumber:
                    text = QString::number(ctx.number);
                    break;
                case SysData::Data::PageCount:
                    text = QString::number(ctx.count);
                    break;
                case SysData::Data::PageNumberOfCount:
                    text = QStringLiteral("%1/%2").arg(ctx.number).arg(ctx.count);
                    break;
                case SysData::Data::ReportTitle:
                    text = report_.ReportTitle();
                    break;
                case SysData::Data::DetailNo:
                    // DetailNo counts from 1 and is empty where there is no row.
                    text = ctx.row >= 0 ? QString::number(ctx.row + 1) : QString();
                    break;
            }
            return sys.Text() + text;
        }
        default:
            return {};
    }
}

// BeforePrint can veto the band, which yields nullopt. Each enabled item gets its text, style and
// a rectangle whose x is shifted by the left margin and whose y is measured from the band's top.
// The band grows to the bottom of any memo that wraps to several lines.
std::optional<LayoutEngine::Measured> LayoutEngine::measure(Band& band, const RowValues& values,
                                                            const PageContext& ctx) {
    bool print = true;
    if (band.BeforePrint) band.BeforePrint(band, print);
    if (!print) return std::nullopt;

    Measured m;
    m.band = &band;
    m.height = band.Height();
    const double left = setup_.margins.left();
    const double bandWidth = setup_.contentWidth();
    for (Item* item : band.Items()) {
        if (!item->Enabled()) continue;
        Entry e;
        PlacedItem& p = e.item;
        p.name = item->objectName();
        p.type = item->Type();
        p.band = band.Type();
        QRectF r = item->Geometry();
        if (auto* t = qobject_cast<TextItem*>(item)) {
            p.text = normalizeBreaks(textOf(*t, values, ctx));
            p.font = t->Font();
            p.alignment = t->Alignment();
            p.textColor = t->TextColor();
            if (!t->Transparent()) p.background = t->Color();
            p.frame = t->Frame();
            const Qt::Alignment h = t->Alignment() & Qt::AlignHorizontal_Mask;
            // AutoSize keeps the edge the alignment anchors. For example, a 40 mm right-aligned
            // item whose text is 25 mm wide keeps its right edge and moves its left edge 15 mm to
            // the right.
            if (t->AutoSize()) {
                const double w = measure_.width(p.font, p.text);
                if (h & Qt::AlignRight)
                    r.setLeft(r.right() - w);
                else if (h & Qt::AlignHCenter)
                    r = QRectF(r.center().x() - w / 2, r.top(), w, r.height());
                else
                    r.setWidth(w);
            }
            // These positions are in band coordinates; the margin is added at the end of the loop.
            if (t->AlignToBand()) {
                if (h & Qt::AlignRight)
                    r.moveRight(bandWidth);
                else if (h & Qt::AlignHCenter)
                    r.moveLeft((bandWidth - r.width()) / 2);
                else
                    r.moveLeft(0);
            }
            p.lineHeight = measure_.lineHeight(p.font);
            p.ascent = measure_.ascent(p.font);
            if (t->AutoStretch()) {
                // A memo loses no text: a word wider than the item is broken too.
                e.lines = measure_.wrap(p.font, p.text, r.width(), t->WordWrap());
                // One line keeps the designed height, as the row's other texts do.
                e.breakable = e.lines.size() > 1;
                if (e.breakable) r.setHeight(std::max(r.height(), e.lines.size() * p.lineHeight));
                m.breakable = m.breakable || e.breakable;
                m.height = std::max(m.height, r.bottom());
            } else {
                // A fixed-height text keeps only the lines its height holds, and at least one. For
                // example, 10 mm at a 4 mm line height keeps two lines.
                e.lines = measure_.wrap(p.font, p.text, r.width(), t->WordWrap(), false);
                const auto shown = std::max<qsizetype>(
                    1, static_cast<qsizetype>((r.height() + kEps) / p.lineHeight));
                if (e.lines.size() > shown) e.lines = e.lines.mid(0, shown);
            }
            p.text = e.lines.join(QLatin1Char('\n'));
        } else if (auto* s = qobject_cast<Shape*>(item)) {
            p.shape = s->ShapeKind();
            p.penWidth = s->PenWidth();
            p.penColor = s->PenColor();
            p.brushColor = s->BrushColor();
        } else if (auto* i = qobject_cast<Image*>(item)) {
            p.picture = i->Picture();
            p.stretch = i->Stretch();
            p.center = i->Center();
        }
        p.rect = r.translated(left, 0);
        m.entries.push_back(std::move(e));
    }
    return m;
}

// A cut may not cross an item, unless that item is breakable and the cut falls exactly between two
// of its lines or below its text. For example, a memo at 5 mm with 4 mm lines accepts cuts at 9,
// 13 and 17 mm.
bool LayoutEngine::cutAllowed(const Measured& band, double y) {
    for (const Entry& e : band.entries) {
        const QRectF& r = e.item.rect;
        if (y <= r.top() + kEps || y >= r.bottom() - kEps) continue;
        if (e.breakable) {
            const double lh = e.item.lineHeight;
            const double k = (y - r.top()) / lh;
            if (std::abs(k - std::round(k)) * lh < kEps) continue;    // between two lines
            if (y >= r.top() + e.lines.size() * lh - kEps) continue;  // below its text
        }
        return false;
    }
    return true;
}

// Candidates are item edges plus the line ends of breakable items. Sorting them downward makes the
// first allowed one above `from` and within `limit` the cut that fills the most room; the result
// is -1 when none is allowed.
double LayoutEngine::bestCut(const Measured& band, double from, double limit) const {
    std::vector<double> candidates;
    for (const Entry& e : band.entries) {
        const QRectF& r = e.item.rect;
        candidates.push_back(r.top());
        candidates.push_back(r.bottom());
        if (e.breakable)
            for (int i = 1; i <= e.lines.size(); ++i)
                candidates.push_back(r.top() + i * e.item.lineHeight);
    }
    std::sort(candidates.begin(), candidates.end(), std::greater<>());
    for (double y : candidates) {
        if (y > limit + kEps || y <= from + kEps) continue;
        if (cutAllowed(band, y)) return y;
    }
    return -1;
}

// Adds the band's rectangle for the part between `from` and `to`, each unbreakable item whole, and
// the lines of each breakable item that fall within the part.
void LayoutEngine::place(LaidOutPage& page, const Measured& band, double from, double to,
                         double y) const {
    const bool first = from <= kEps;
    const bool last = to >= band.height - kEps;
    page.bands.push_back({band.band->Type(), band.band->objectName(),
                          QRectF(setup_.margins.left(), y, setup_.contentWidth(), to - from),
                          band.band->Color(), band.band->Frame()});
    for (const Entry& e : band.entries) {
        const QRectF& r = e.item.rect;
        if (!e.breakable) {
            // Whole, on the part where it starts.
            if ((r.top() < from - kEps && !first) || (r.top() >= to - kEps && !last)) continue;
            PlacedItem p = e.item;
            p.rect.translate(0, y - from);
            page.items.push_back(std::move(p));
            continue;
        }
        const double lh = e.item.lineHeight;
        const int n = static_cast<int>(e.lines.size());
        int begin = 0;
        while (begin < n && r.top() + begin * lh < from - kEps) ++begin;
        int end = begin;
        while (end < n && r.top() + (end + 1) * lh <= to + kEps) ++end;
        if (end == begin && !(last && begin == n && r.top() >= from - kEps)) {
            // A line taller than the room left: printed clipped rather than lost.
            if (begin < n && r.top() + begin * lh < to - kEps && !last)
                end = begin + 1;
            else
                continue;
        }
        const double top = begin == 0 ? r.top() : r.top() + begin * lh;
        // The part holding the last line extends toward the item's designed bottom, but not past
        // the part's end unless the text itself does.
        const double bottom =
            end == n ? std::min(r.bottom(), std::max(to, r.top() + n * lh)) : r.top() + end * lh;
        PlacedItem p = e.item;
        p.text = e.lines.mid(begin, end - begin).join(QLatin1Char('\n'));
        p.rect = QRectF(r.left(), y + top - from, r.width(), bottom - top);
        page.items.push_back(std::move(p));
    }
}

// Returns the height used: 0 when the band is missing or BeforePrint vetoes it.
double LayoutEngine::placeWhole(LaidOutPage& page, Band* band, const RowValues& values,
                                const PageContext& ctx, double y) {
    if (!band) return 0;
    std::optional<Measured> m = measure(*band, values, ctx);
    if (!m) return 0;
    place(page, *m, 0, m->height, y);
    return m->height;
}

// The page header goes on every page after the first, and on the first only with FirstPageHeader.
// Then come the title on the title page, the column header and flow bands until one does not fit;
// the footer's height stays free below the flow.
LaidOutPage LayoutEngine::layoutPage(FlowState& state, int number, int count) {
    using Stage = FlowState::Stage;
    LaidOutPage page;
    page.number = number;
    page.count = count;
    page.size = setup_.size();
    const QRectF area = setup_.contentRect();
    Band* footer = enabledBand(BandType::PageFooter);
    const double bottom = area.bottom() - (footer ? footer->Height() : 0);
    PageContext ctx{number, count, state.row};

    double y = area.top();
    if (number > 1 || report_.FirstPageHeader())
        y += placeWhole(page, enabledBand(BandType::PageHeader), state.current, ctx, y);
    const bool titlePage = state.stage == Stage::Title;
    if (titlePage) {
        y += placeWhole(page, enabledBand(BandType::Title), state.current, ctx, y);
        advance(state);
    }
    y += placeWhole(page, enabledBand(BandType::ColumnHeader), state.current, ctx, y);

    bool placed = titlePage;  // the page already holds something of the flow
    while (state.stage != Stage::Done) {
        Band* band = bandFor(state.stage);
        // A group footer prints the row before the group changed.
        const RowValues& values =
            state.stage == Stage::GroupFooter ? state.previous : state.current;
        ctx.row = state.row;
        std::optional<Measured> m = band ? measure(*band, values, ctx) : std::nullopt;
        if (!m) {
            advance(state);
            continue;
        }
        const double remaining = m->height - state.offset;
        const double room = bottom - y;
        // A band that fits is placed whole, or only its rest when a split began earlier. On a page
        // with no flow yet, room under kMinRoom does not stop it either.
        if (remaining <= room + kEps || (!placed && room < kMinRoom)) {
            place(page, *m, state.offset, m->height, y);
            y += remaining;
            placed = true;
            advance(state);
            continue;
        }
        // Only a detail band holding a memo of several lines may be split.
        const bool splittable = state.stage == Stage::Detail && m->breakable;
        // A row that fits on a page of its own is not split.
        if (placed && (!splittable || remaining <= freshRoom_ + kEps)) break;
        double cut = splittable ? bestCut(*m, state.offset, state.offset + room) : -1;
        // With no allowed cut, a page that already holds bands ends here. On an empty page, an
        // unsplittable band is printed whole past the bottom, and a splittable one is cut at the
        // edge of the room.
        if (cut < 0) {
            if (placed) break;
            if (!splittable) {
                place(page, *m, state.offset, m->height, y);  // taller than a page
                y += remaining;
                placed = true;
                advance(state);
                continue;
            }
            cut = state.offset + room;
        }
        place(page, *m, state.offset, cut, y);
        // The next page resumes this band from the cut.
        state.offset = cut;
        break;
    }

    // The last page gets the footer only with LastPageFooter.
    if (footer && (state.stage != Stage::Done || report_.LastPageFooter())) {
        ctx.row = state.row;
        placeWhole(page, footer, state.current, ctx, area.bottom() - footer->Height());
    }
    return page;
}

}  // namespace report
