#pragma once
#include <memory>
#include <vector>

// An ordered list of records of one class, numbered from 0: Add appends a new item (its own
// sub-records created) and gives it to be filled in place; the collection owns its items.
template <class Item>
class Colecao {
public:
    Item& Add() { return *itens_.emplace_back(std::make_unique<Item>()); }
    Item& Items(int indice) { return *itens_.at(size_t(indice)); }
    const Item& Items(int indice) const { return *itens_.at(size_t(indice)); }
    int Count() const { return int(itens_.size()); }
    void Clear() { itens_.clear(); }
    void Delete(int indice) { itens_.erase(itens_.begin() + indice); }

private:
    std::vector<std::unique_ptr<Item>> itens_;
};
