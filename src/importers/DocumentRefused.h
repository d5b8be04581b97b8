#pragma once

#include "common/AppError.h"

// A document refused for what it is (protected by a password, a scan without text), with a
// message complete as it stands: the import shows it without a prefix of its own.
class DocumentRefused : public AppError {
public:
    using AppError::AppError;
};
