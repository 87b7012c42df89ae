/*
 * Defines the class-wide exchange slot, null until Install fills it.
 */
#include "platform/services/FileExchange.h"

std::shared_ptr<FileExchange> FileExchange::current;
