/*
 * Keeps at most one page per name. define stores a factory, and page makes the instance on first
 * reference and records it in creation order. instances returns that order, and the destructor
 * walks it backwards.
 */
#include "forms/pageregistry.h"

#include "forms/page.h"

#include <stdexcept>

namespace forms {

PageRegistry::PageRegistry() = default;

PageRegistry::~PageRegistry()
{
    // Pages go in the reverse of their making, so no page outlives one made before it.
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it)
        entries_.at((*it)->objectName()).instance.reset();
}

void PageRegistry::define(const QString& name, Factory make)
{
    entries_[name] = Entry{std::move(make), nullptr};
}

Page& PageRegistry::page(const QString& name)
{
    const auto found = entries_.find(name);
    // An undefined name throws, so nothing is made for it.
    if (found == entries_.end())
        throw std::out_of_range("no page named " + name.toStdString());
    Entry& entry = found->second;
    if (!entry.instance) {
        entry.instance = entry.make();
        // The name is stored on the page so that the destructor can find the page's entry from
        // creationOrder_ alone.
        entry.instance->setObjectName(name);
        creationOrder_.push_back(entry.instance.get());
    }
    return *entry.instance;
}

Page* PageRegistry::existing(const QString& name) const
{
    const auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second.instance.get();
}

std::vector<Page*> PageRegistry::instances() const
{
    return creationOrder_;
}

}  // namespace forms
