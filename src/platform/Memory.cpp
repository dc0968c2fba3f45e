/*
 * Thin wrappers over glibc's mallopt and malloc_trim.
 */
#include "platform/Memory.h"

#include <malloc.h>

namespace sylvor {

void UseOneMemoryPool() {
  mallopt(M_ARENA_MAX, 1);
}

void ReturnFreeMemory() {
  malloc_trim(0);
}

}  // namespace sylvor
