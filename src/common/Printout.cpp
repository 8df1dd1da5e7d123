#include "Printout.h"

#include <stdexcept>

namespace pelm {

PrintItem& Printout::addLabel(const QString& name, const QRectF& mm, const QString& text, const PrintFont& font,
                              Qt::Alignment alignment)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Label;
    item.name = name;
    item.mm = mm;
    item.text = text;
    item.font = font;
    item.alignment = alignment;
    items.push_back(std::move(item));
    return items.back();
}

PrintItem& Printout::addRectangle(const QString& name, const QRectF& mm, double penMm)
{
    PrintItem item;
    item.kind = PrintItem::Kind::Rectangle;
    item.name = name;
    item.mm = mm;
    item.penMm = penMm;
    items.push_back(std::move(item));
    return items.back();
}

const PrintItem* Printout::find(const QString& itemName) const
{
    for (const PrintItem& item : items)
        if (item.name == itemName)
            return &item;
    for (const PrintBand& band : bands)
        for (const PrintItem& item : band.items)
            if (item.name == itemName)
                return &item;
    return nullptr;
}

QString Printout::text(const QString& itemName) const
{
    if (const PrintItem* item = find(itemName))
        return item->text;
    throw std::out_of_range("the printout has no item named " + itemName.toStdString());
}

} // namespace pelm
