/*
 * The single monitor is created on first use, and C++ makes that initialisation thread-safe.
 */
#include "engine/FileWriteMonitor.h"

FileWriteMonitor &FileWriteMonitor::instance()
{
    static FileWriteMonitor monitor;
    return monitor;
}
