/*
 * Decides whether input may be injected by weighing the active sessions against the process's own.
 */
#include "service/injectionsystem.h"

bool sessionAllowsInjection(const std::optional<std::vector<SessionEntry>> &sessions,
                            const std::optional<uint32_t> &ownSessionId)
{
    if (!sessions || sessions->size() < 2 || !ownSessionId)
        return true;
    for (const SessionEntry &session : *sessions) {
        if (session.active && session.id != *ownSessionId)
            return false;
    }
    return true;
}

bool mayInjectInSession()
{
    const std::optional<std::vector<SessionEntry>> sessions = enumerateSessions();
    // Returns before currentSessionId is queried, since its answer could not change the result
    // here.
    if (!sessions || sessions->size() < 2)
        return true;
    return sessionAllowsInjection(sessions, currentSessionId());
}
