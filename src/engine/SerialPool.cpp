#include "engine/SerialPool.h"

#include <QCoreApplication>
#include <QThreadPool>

QThreadPool *makeSerialPool()
{
    auto *pool = new QThreadPool(QCoreApplication::instance());
    pool->setMaxThreadCount(1);
    return pool;
}
