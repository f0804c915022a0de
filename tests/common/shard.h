#pragma once
// A share of a test program's work, for ctest to run the shares side by side: "k/n" (1 <= k <= n)
// names share k of n.

#include <QString>
#include <QStringList>

// Reads "k/n" into shard (k - 1, from 0) and shards (n); false when the text is not of that form.
inline bool parseShard(const QString &text, int &shard, int &shards)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    bool shardOk = false;
    bool shardsOk = false;
    if (parts.size() == 2) {
        shard = parts.at(0).toInt(&shardOk) - 1;
        shards = parts.at(1).toInt(&shardsOk);
    }
    return shardOk && shardsOk && shards >= 1 && shard >= 0 && shard < shards;
}
