#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "Engine/Physics/Detail/CellPool.h"

using Engine::Physics::Detail::CellPool;

namespace {

std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

} // namespace

// Cells never overlap, within a block or across blocks, whatever the requested size.
TEST(CellPool, CellsAreAlignedAndNeverOverlap)
{
    for (std::size_t size : {1u, 8u, 63u, 64u, 65u, 200u, 520u}) {
        CellPool pool(size);
        EXPECT_GE(pool.CellSize(), size);
        EXPECT_EQ(pool.CellSize() % CellPool::ALIGNMENT, 0u);
        std::vector<unsigned char*> cells;
        for (std::size_t i = 0; i < CellPool::CELLS_PER_BLOCK * 2 + 3; ++i) {
            auto* cell = static_cast<unsigned char*>(pool.Allocate());
            ASSERT_EQ(Address(cell) % CellPool::ALIGNMENT, 0u) << "size " << size;
            std::memset(cell, static_cast<int>(i & 0xFF), size);
            cells.push_back(cell);
        }
        for (std::size_t i = 0; i < cells.size(); ++i)
            for (std::size_t b = 0; b < size; ++b)
                ASSERT_EQ(cells[i][b], static_cast<unsigned char>(i & 0xFF)) << "size " << size << ", cell " << i;
    }
}

// What makes walks in creation order cheap: cells made one after another follow each other in
// memory within a block.
TEST(CellPool, ConsecutiveCellsAreNeighbours)
{
    CellPool pool(184);
    void* previous = pool.Allocate();
    for (std::size_t i = 1; i < CellPool::CELLS_PER_BLOCK; ++i) {
        void* cell = pool.Allocate();
        EXPECT_EQ(Address(cell) - Address(previous), pool.CellSize()) << "cell " << i;
        previous = cell;
    }
}

TEST(CellPool, ReleasedCellsAreReusedLastFirstAndOnlyOnce)
{
    CellPool pool(32);
    void* a = pool.Allocate();
    void* b = pool.Allocate();
    void* c = pool.Allocate();
    pool.Release(a);
    pool.Release(c);
    EXPECT_EQ(pool.Allocate(), c);
    EXPECT_EQ(pool.Allocate(), a);
    std::set<void*> seen{a, b, c};
    EXPECT_TRUE(seen.insert(pool.Allocate()).second); // a fresh cell once the released ones are gone
}
