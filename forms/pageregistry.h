#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace forms {

class Page;

// The one instance of each page class, made the first time anything refers to the page and
// kept, never replaced, until the program ends.
class PageRegistry {
public:
    using Factory = std::function<std::unique_ptr<Page>()>;

    PageRegistry();
    ~PageRegistry();
    PageRegistry(const PageRegistry&) = delete;
    PageRegistry& operator=(const PageRegistry&) = delete;

    void define(const QString& name, Factory make);

    // A reference to the page: creates its instance if there is none yet.
    Page& page(const QString& name);

    // The instance if one exists, without creating it.
    Page* existing(const QString& name) const;

    // Every instance made so far, in the order they were made.
    std::vector<Page*> instances() const;

private:
    struct Entry {
        Factory make;
        std::unique_ptr<Page> instance;
    };
    std::map<QString, Entry> entries_;
    std::vector<Page*> creationOrder_;
};

}  // namespace forms
