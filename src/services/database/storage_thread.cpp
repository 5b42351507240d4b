/*
 * Runs a queue of jobs on one thread: post() appends under the mutex and wakes loop(), which takes
 * jobs from the front.
 */
#include "services/database/storage_thread.h"

StorageThread::StorageThread()
    : m_thread([this] { loop(); })
{
}

StorageThread::~StorageThread()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so the loop cannot miss the change between testing its condition
        // and going to sleep.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void StorageThread::post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void StorageThread::loop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Jobs already posted still run, so no awaiting caller is left without an answer.
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // Runs without the lock, so post() does not wait for a long job.
        job();
    }
}
