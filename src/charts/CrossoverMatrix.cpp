#include "charts/CrossoverMatrix.h"

#include <algorithm>

qint64 CrossoverMatrix::max_count() const {
    qint64 result = 0;
    for (const auto& row : counts)
        for (const qint64 count : row)
            result = std::max(result, count);
    return result;
}

qint64 CrossoverMatrix::min_count() const {
    if (is_empty())
        return 0;
    qint64 result = counts.first().first();
    for (const auto& row : counts)
        for (const qint64 count : row)
            result = std::min(result, count);
    return result;
}
