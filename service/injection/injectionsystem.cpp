/*
 * Decides whether this session may inject and remembers the decision. The free functions at the
 * end share one SessionRule, which queries the system and passes the results to
 * sessionAllowsInjection. Its lock is held during those queries, so they must not call back into
 * the rule.
 */
#include "service/injection/injectionsystem.h"

bool sessionAllowsInjection(const std::optional<std::vector<SessionEntry>> &sessions,
                            const std::optional<uint32_t> &ownSessionId)
{
    if (!sessions || sessions->size() < 2 || !ownSessionId)
        return true;
    // With own session 1, an active session 2 refuses; if 2 is merely listed, injection stays
    // allowed.
    for (const SessionEntry &session : *sessions) {
        if (session.active && session.id != *ownSessionId)
            return false;
    }
    return true;
}

bool SessionRule::mayInject()
{
    std::lock_guard<std::mutex> guard(m_lock);
    const std::optional<uint32_t> console = m_system.consoleSession();
    // Two empty values compare equal, so the kept answer also serves while no session is attached
    // to the console.
    if (m_known && console == m_console)
        return m_answer;
    ++m_queries;
    const std::optional<std::vector<SessionEntry>> sessions = m_system.sessions();
    m_answer = !sessions || sessions->size() < 2 || sessionAllowsInjection(sessions, m_system.ownSession());
    m_console = console;
    m_known = true;
    return m_answer;
}

void SessionRule::invalidate()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_known = false;
}

uint64_t SessionRule::sessionQueries() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_queries;
}

namespace {

SessionRule &systemSessionRule()
{
    static SessionRule rule(SessionRule::System{enumerateSessions, currentSessionId, activeConsoleSessionId});
    return rule;
}

} // namespace

bool mayInjectInSession()
{
    return systemSessionRule().mayInject();
}

void noteSessionChange()
{
    systemSessionRule().invalidate();
}

uint64_t sessionListQueries()
{
    return systemSessionRule().sessionQueries();
}
