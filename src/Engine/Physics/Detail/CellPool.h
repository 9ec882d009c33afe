#pragma once

#include <cstddef>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define GAME_CELL_POISON(cell, size) ASAN_POISON_MEMORY_REGION(cell, size)
#define GAME_CELL_UNPOISON(cell, size) ASAN_UNPOISON_MEMORY_REGION(cell, size)
#else
#define GAME_CELL_POISON(cell, size) ((void)(cell), (void)(size))
#define GAME_CELL_UNPOISON(cell, size) ((void)(cell), (void)(size))
#endif

namespace Engine::Physics::Detail {

// Raw cells of one size, cut from blocks in address order and aligned to cache lines; a freed cell
// is the next one handed out. Objects made one after another sit side by side, so the per-step
// walk over thousands of colliders (made in creation order) reads memory in sequence instead of
// jumping between heap chunks spread among everything else their scene objects allocated.
// Under AddressSanitizer a free cell is poisoned, so a use after destroy is still reported.
class CellPool {
public:
    static constexpr std::size_t ALIGNMENT = 64;
    static constexpr std::size_t CELLS_PER_BLOCK = 128;

    explicit CellPool(std::size_t cellSize) : _cellSize(RoundUp(cellSize < sizeof(Free) ? sizeof(Free) : cellSize)) {}
    ~CellPool()
    {
        for (void* block : _blocks) {
            GAME_CELL_UNPOISON(block, _cellSize * CELLS_PER_BLOCK);
            ::operator delete(block, std::align_val_t{ALIGNMENT});
        }
    }
    CellPool(const CellPool&) = delete;
    CellPool& operator=(const CellPool&) = delete;

    std::size_t CellSize() const { return _cellSize; }

    void* Allocate()
    {
        if (_free) {
            Free* cell = _free;
            GAME_CELL_UNPOISON(cell, _cellSize);
            _free = cell->next;
            return cell;
        }
        if (_blocks.empty() || _usedInBlock == CELLS_PER_BLOCK) {
            _blocks.reserve(_blocks.size() + 1);
            void* block = ::operator new(_cellSize * CELLS_PER_BLOCK, std::align_val_t{ALIGNMENT});
            _blocks.push_back(block); // cannot throw: reserved
            _usedInBlock = 0;
        }
        return static_cast<std::byte*>(_blocks.back()) + _cellSize * _usedInBlock++;
    }

    // Takes back a cell whose object was destroyed.
    void Release(void* cell)
    {
        _free = new (cell) Free{_free};
        GAME_CELL_POISON(cell, _cellSize);
    }

private:
    struct Free {
        Free* next;
    };
    static std::size_t RoundUp(std::size_t size) { return (size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT; }

    std::size_t _cellSize;
    std::vector<void*> _blocks;
    std::size_t _usedInBlock = 0;
    Free* _free = nullptr;
};

} // namespace Engine::Physics::Detail
