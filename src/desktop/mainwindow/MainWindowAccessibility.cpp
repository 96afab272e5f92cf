// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowAccessibility.h"

#include "BoardGeometry.h"
#include "ScaledWidgets.h"
#include "StatusStrip.h"
#include "Twips.h"
#include "WordList.h"
#include "WordTile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

namespace quorvane {

namespace {

// Builds what a screen reader sees of the main window, in place of Qt's default tree of widgets. A
// factory installed once hands Qt an interface for each widget class it knows. Board cells and
// tiles get a logical tree that differs from the widget tree: cells are no widgets but children of
// one table, and tiles hang under a list widget that is really their sibling. The parent and child
// answers of the interfaces have to agree in both directions for that tree to hold. The small
// widget classes at the end keep the data the interfaces read, store a change first and then let
// accessibility know of it.
constexpr int BoardLines = LastBoardLine;

QAccessibleInterface* cellInterface(BoardCells* cells, int n);

// One cell of the board's table.
class CellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    CellAccessible(BoardCells* cells, int n) : cells_(cells), n_(n) {}

    // An interface can outlive the board widget it describes. The guarded pointer turns null when
    // the widget is destroyed, and the cell then reports itself invalid.
    bool isValid() const override { return !cells_.isNull(); }
    // A cell has no QObject behind it, so events about it have to be built from its interface, as
    // BoardCells::setCellName does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return cells_ ? cells_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        // This is the interface Qt keeps for the widget, so it is the same object as the
        // BoardTableAccessible that made the cell. The pointer comparison in that table's
        // indexOfChild relies on it.
        return QAccessible::queryAccessibleInterface(cells_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && cells_ ? cells_->cellName(n_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!cells_)
            return {};
        // The square comes in the widget's own coordinates, while accessibility wants screen
        // coordinates; only the corner needs mapping, as the size is the same in both.
        const QRect square = cells_->cellRect(n_);
        return QRect(cells_->mapToGlobal(square.topLeft()), square.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !cells_ || !cells_->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base class moves the pointer to that base's part of the object.
        // Returning plain `this` as void* would lose the adjustment, and the caller would read the
        // wrong table of functions.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // With 17 cells to a row, cell 20 is at column 20 % 17 = 3 and row 20 / 17 = 1, both counted
    // from 0.
    int columnIndex() const override { return n_ % BoardLines; }
    int rowIndex() const override { return n_ / BoardLines; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    QPointer<BoardCells> cells_;
    int n_;
};

// The board: a table of 17 rows of 17 cells, row by row as the cell index.
class BoardTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit BoardTableAccessible(BoardCells* cells) : QAccessibleWidget(cells, QAccessible::Table) {}
    ~BoardTableAccessible() override
    {
        // Registering a cell handed it to Qt's cache, which knows nothing of this table's end, so
        // the table removes its cells itself. An id of 0 marks a cell that was never asked for.
        for (const QAccessible::Id id : ids_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? BoardTableName : QAccessibleWidget::text(t);
    }
    int childCount() const override { return BoardCellCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= BoardCellCount)
            return nullptr;
        // Cells are made on first request and then found again by id, so a screen reader asking
        // twice for a cell meets the same object and can tell that it has not moved.
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new CellAccessible(cells(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The cast away from const is there because tableCellInterface() is not a const method;
        // nothing is changed through it.
        const auto* cell = child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Row and column say nothing about which table a cell belongs to, so a cell of another
        // parent is turned away before its index is worked out.
        if (!cell || child->parent() != this)
            return -1;
        return cell->rowIndex() * BoardLines + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point arrives in screen coordinates. A point beside the board gives -1 from
        // BoardCells::cellAt and so no child.
        const int n = cells()->cellAt(cells()->mapFromGlobal(QPoint(x, y)));
        return n < 0 ? nullptr : child(n);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Row and column are tested one by one because the range test in child() would not catch a
        // column too large: row 0, column 17 would become index 17, which is the first cell of row
        // 1.
        if (row < 0 || row >= BoardLines || column < 0 || column >= BoardLines)
            return nullptr;
        return child(row * BoardLines + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // Spoken numbers start at 1 while the indices start at 0, so column 0 is read as "column
        // 1".
        return QStringLiteral("column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return BoardLines; }
    int rowCount() const override { return BoardLines; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    BoardCells* cells() const { return static_cast<BoardCells*>(widget()); }

    // Mutable because child() is const in Qt's interface and yet fills in an id the first time a
    // cell is asked for. The zeros it starts with mean "not made yet".
    mutable std::array<QAccessible::Id, BoardCellCount> ids_{};
};

QAccessibleInterface* cellInterface(BoardCells* cells, int n)
{
    // Going through the table rather than making a cell here keeps one interface for each cell,
    // registered and later deleted by the table.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(cells);
    return table ? table->child(n) : nullptr;
}

// A word tile: named by its word, described by its state, focused while
// the keyboard's focus is on it.
class TileAccessible final : public QAccessibleWidget {
  public:
    explicit TileAccessible(WordTile* tile) : QAccessibleWidget(tile, QAccessible::ListItem) {}

    QAccessibleInterface* parent() const override
    {
        // The list is a direct child of the same widget as the tile, so it is looked up among the
        // siblings. Without a list the tile falls back to its widget parent. TileListAccessible
        // names the tiles as its children in turn, and ClientAreaAccessible leaves them out, so a
        // tile is met in one place.
        auto* list = widget()->parentWidget()->findChild<TileList*>(QString(), Qt::FindDirectChildrenOnly);
        return list ? QAccessible::queryAccessibleInterface(list) : QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        // The tile's own mark of the keyboard's focus decides here, replacing what the base class
        // read from Qt's widget focus.
        state.focused = static_cast<const WordTile*>(widget())->keyFocus();
        return state;
    }
};

// A status value: named by its frame's caption (the strip names it) and the
// text shown, its text that text. It offers no value to change: a screen
// reader would offer to raise or lower it.
class StatusValueAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit StatusValueAccessible(StatusValue* value) : QAccessibleWidget(value, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        const QString text = QAccessibleWidget::text(t);
        // The value is joined to the caption so that both are read together: a caption "Placed"
        // with the text "12" gives "Placed 12". An empty value leaves the caption without a
        // trailing space.
        if (t == QAccessible::Name && !shown().isEmpty())
            return text + QLatin1Char(' ') + shown();
        return text;
    }

    // The text, read as a screen reader reads a label.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // `end` is exclusive while mid() takes a length: from 2 to 5 gives three characters, those at
    // 2, 3 and 4.
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as a single run without attributes, whatever offset was asked
    // about.
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    QString shown() const { return static_cast<const StatusValue*>(widget())->text(); }
};

// The puzzle's tiles as one list.
class TileListAccessible final : public QAccessibleWidget {
  public:
    explicit TileListAccessible(TileList* list) : QAccessibleWidget(list, QAccessible::List) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Words") : QAccessibleWidget::text(t);
    }
    // The tiles are not child widgets of the list, so count, child and index are all taken from
    // the sequence last given to TileList::setTiles.
    int childCount() const override { return static_cast<int>(tiles().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= tiles().size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(tiles().at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        return static_cast<int>(tiles().indexOf(qobject_cast<QWidget*>(child->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The list widget has no size of its own, so the point is tested against the screen
        // rectangle of each visible tile.
        for (QWidget* tile : tiles())
            if (tile->isVisible() && QRect(tile->mapToGlobal(QPoint()), tile->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(tile);
        return nullptr;
    }

  private:
    const QList<QWidget*>& tiles() const { return static_cast<const TileList*>(widget())->tiles(); }
};

// The announcer: a notification named by what it says.
class AnnouncerAccessible final : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        // Only the name carries the message; description, value and the rest stay empty so that
        // nothing else is read with it.
        return t == QAccessible::Name ? static_cast<const Announcer*>(widget())->text() : QString();
    }
};

// The client area: its children less the word shadows.
class ClientAreaAccessible final : public QAccessibleWidget {
  public:
    explicit ClientAreaAccessible(QWidget* area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return static_cast<int>(shown().size()); }
    QAccessibleInterface* child(int index) const override
    {
        // Count, child and index all come from shown(), so an index from one fits the others as
        // long as the area's children do not change in between.
        const QList<QWidget*> children = shown();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !child->object())
            return -1;
        return static_cast<int>(shown().indexOf(qobject_cast<QWidget*>(child->object())));
    }

  private:
    QList<QWidget*> shown() const
    {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // Windows parented to the area are not part of its content, shadows carry nothing to
            // read, and tiles are reached through the tile list. Hidden children stay in: despite
            // its name, the method does not test visibility.
            if (child && !child->isWindow() && !isWordShadow(child) && !qobject_cast<WordTile*>(child))
                children.append(child);
        }
        return children;
    }
};

// Qt calls this with the class name of the object and then with those of its base classes, until
// some factory answers. Names are compared with their namespace, so a class that is renamed or
// moved must be changed here too, or it silently gets Qt's default interface. Each static_cast
// rests on the name having matched. The null at the end leaves other widgets to the other
// factories.
QAccessibleInterface* boardFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("quorvane::WordTile"))
        return new TileAccessible(static_cast<WordTile*>(object));
    if (className == QLatin1String("quorvane::BoardCells"))
        return new BoardTableAccessible(static_cast<BoardCells*>(object));
    if (className == QLatin1String("quorvane::ClientArea"))
        return new ClientAreaAccessible(static_cast<QWidget*>(object));
    if (className == QLatin1String("quorvane::StatusValue"))
        return new StatusValueAccessible(static_cast<StatusValue*>(object));
    if (className == QLatin1String("quorvane::TileList"))
        return new TileListAccessible(static_cast<TileList*>(object));
    if (className == QLatin1String("quorvane::Announcer"))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}

} // namespace

BoardCells::BoardCells(QWidget* parent, const TwipsScale& scale) : QWidget(parent), scale_(scale)
{
    setObjectName(QStringLiteral("boardCells"));
    // The widget lies over the painted board only to give accessibility a place and a name;
    // pointer events pass through it to what is beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // From the first cell to the last there are 16 pitches, and the last cell adds its own width:
    // 17 pitches plus a cell less one pitch.
    constexpr int side = PitchTwips * BoardLines + CellTwips - PitchTwips;
    placeInTwips(this, QRect(BoardLeft, BoardTop, side, side), scale_);
}

QRect BoardCells::cellRect(int n) const
{
    // The cell's edges are where the background draws them, at the scale.
    return scale_.rect(cellLeft(n), cellTop(n), PitchTwips, PitchTwips).translated(-pos());
}

int BoardCells::cellAt(QPoint at) const
{
    const QPoint twips = scale_.pointerToTwips(QPointF(at + pos()));
    const int column = (twips.x() - BoardLeft) / PitchTwips;
    const int row = (twips.y() - BoardTop) / PitchTwips;
    // Integer division rounds toward zero, so a point half a pitch left of the board still gives
    // column 0. The left and top edges are therefore tested on the twips themselves, the right and
    // bottom ones on the quotient.
    if (twips.x() < BoardLeft || twips.y() < BoardTop || column >= BoardLines || row >= BoardLines)
        return -1;
    return row * BoardLines + column;
}

void BoardCells::setCellName(int n, const QString& name)
{
    QString& current = names_[static_cast<std::size_t>(n)];
    // An unchanged name sends no event, so a caller may set the names again after every move
    // without making the screen reader repeat itself. The index is not checked and must be that of
    // a board cell.
    if (current == name)
        return;
    // Stored before the event goes out, because a listener may ask for the cell's name while it
    // handles the event.
    current = name;
    if (QAccessibleInterface* cell = cellInterface(this, n)) {
        QAccessibleEvent event(cell, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

namespace {

// A widget that only the screen reader meets: no size, no pointer.
void makeUnseen(QWidget& widget, const QString& name)
{
    widget.setObjectName(name);
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    // The fixed zero size keeps the widget from covering anything even while it counts as shown,
    // as the announcer does once it has spoken.
    widget.setFixedSize(0, 0);
}

} // namespace

TileList::TileList(QWidget* parent) : QWidget(parent)
{
    makeUnseen(*this, QStringLiteral("tileList"));
}

void TileList::setTiles(QList<QWidget*> tiles)
{
    // The order counts in this comparison: the same tiles in another sequence are a change and are
    // reported as a reorder.
    if (tiles == tiles_)
        return;
    tiles_ = std::move(tiles);
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    makeUnseen(*this, QStringLiteral("announcer"));
    // An explicit hide keeps the announcer from appearing along with its parent, when it would
    // have nothing to say.
    hide();
}

void Announcer::say(const QString& text)
{
    // Showing a widget that is already visible does nothing, so it is hidden first to make each
    // message a fresh appearance, even when the same text is said twice. The text is replaced in
    // between, so that it is in place when the appearance is reported.
    hide();
    text_ = text;
    show();
}

void installMainWindowAccessibility()
{
    // Factories belong to the whole process, not to one window, so a second main window finds the
    // work done.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(boardFactory);
}

} // namespace quorvane
