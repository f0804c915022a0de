#include "ipc/sessionid.h"

#include <fstream>

// The logon (audit) session of the process takes the place of the Terminal Services session.
// 4294967295 means that no logon session was assigned: the query failed.
std::string sessionIdString()
{
    std::ifstream file("/proc/self/sessionid");
    unsigned long long id = 0;
    if (!(file >> id) || id >= 4294967295ull)
        return std::string();
    return std::to_string(id);
}
