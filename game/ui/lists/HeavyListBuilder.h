#pragma once
// A recycling list over data keys: each pooled cell is a copy of the cell
// template `sample` with its T component (a ContentChanger over TKey, added
// when the template has none), bound to the key of the item it shows.
//
// Data given as a shared list is kept by reference, so later changes to it
// appear when cells are next re-bound; data given by value is copied.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/lists/RecyclingListBuilder.h"

namespace LocalApplication {

template <typename T, typename TKey>
class HeavyListBuilder : public RecyclingListBuilder {
public:
    using DataList = std::vector<TKey>;
    using SharedData = std::shared_ptr<const DataList>;

    SharedData data;
    Template sample;

    HeavyListBuilder(Template cellSample, SharedData keys) : HeavyListBuilder({}, std::move(cellSample), std::move(keys)) {}
    HeavyListBuilder(Template cellSample, DataList keys)
        : HeavyListBuilder({}, std::move(cellSample), std::make_shared<const DataList>(std::move(keys))) {}
    HeavyListBuilder(Template viewPrefab, Template cellSample, DataList keys)
        : HeavyListBuilder(std::move(viewPrefab), std::move(cellSample), std::make_shared<const DataList>(std::move(keys))) {}
    HeavyListBuilder(Template viewPrefab, Template cellSample, SharedData keys) {
        Init(std::move(viewPrefab));
        SetSample(std::move(cellSample));
        SetData(std::move(keys));
    }

    void SetSample(Template cellSample) { sample = std::move(cellSample); }
    // Kept by reference; a shown list re-binds at once.
    void SetData(SharedData keys, bool forceRefresh = false) {
        data = keys ? std::move(keys) : std::make_shared<const DataList>();
        if (go) ChangeData(forceRefresh);
    }
    void SetData(DataList keys, bool forceRefresh = false) {
        SetData(std::make_shared<const DataList>(std::move(keys)), forceRefresh);
    }

    int dataCount() const override { return data ? static_cast<int>(data->size()) : 0; }
    // The cell component of a pooled cell.
    static T* CellOf(engine::Transform* target) { return target ? target->gameObject()->GetComponent<T>() : nullptr; }

protected:
    HeavyListBuilder() = default;

    const TKey& KeyAt(int index) const { return (*data)[static_cast<std::size_t>(Wrap(index))]; }

    // A cell from the sample, placed for the item and given its key.
    void Create(engine::Transform* parent, int index) override {
        if (dataCount() == 0) return;
        engine::GameObject* made = engine::Object::Instantiate(sample, parent);
        if (!made) return;
        SetTransform(dynamic_cast<engine::RectTransform*>(made->transform()), index);
        T* cell = CellOf(made->transform());
        if (!cell) cell = made->AddComponent<T>();
        cell->Init(KeyAt(index));
    }

    void ChangeContent(engine::Transform* target, int index, bool forceRefresh) override {
        if (dataCount() == 0) return;
        if (T* cell = CellOf(target)) cell->Change(KeyAt(index), forceRefresh);
    }
};

}  // namespace LocalApplication
