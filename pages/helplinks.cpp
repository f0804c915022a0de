/*
 * Turns a link key and a language number into the address of a help page. A table gives each key a
 * page on the main site and one on the second site; the language picks between them, and the
 * address is put together from host, path, query and fragment. A key outside the table gives an
 * empty QUrl.
 */
#include "pages/helplinks.h"

#include "pages/helpsettings.h"

namespace {

// A page of a web site: its path and, where it has them, its query and fragment.
struct SitePage
{
    const char *path = nullptr;
    const char *query = nullptr;
    const char *fragment = nullptr;
};

struct HelpLink
{
    const char *key;
    SitePage main; // no path: the shared folder of manuals
    SitePage second;
};

const HelpLink helpLinks[] = {
    {kNewVersionLink, {"/route/v2/support/download"}, {"/support/download.html"}},
    {kPressureHelpLink, {"/route/blog/category", "blog_category_id=6"}, {"/support/faq.html", nullptr, "faq4"}},
    {kOtherQuestionsLink, {"/route/blog/home"}, {"/support/faq.html"}},
    {kUserManualLink, {}, {"/support/download.html"}},
    {kMoreContentLink, {"/"}, {"/"}},
    {kContactLink, {"/route/v2/support/contact"}, {"/contactus/contactus.html"}},
};

bool usesSecondSite(int language)
{
    return language == 1 || language == 2; // Simplified and Traditional Chinese
}

QUrl pageAddress(const char *host, const SitePage &page)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QString::fromUtf8(host));
    url.setPath(QString::fromUtf8(page.path));
    // The setters add the separators, so the table holds the query without "?" and the fragment
    // without "#".
    if (page.query)
        url.setQuery(QString::fromUtf8(page.query));
    if (page.fragment)
        url.setFragment(QString::fromUtf8(page.fragment));
    return url;
}

} // namespace

QUrl helpLinkAddress(const QString &key, int language)
{
    for (const HelpLink &link : helpLinks) {
        if (key != QLatin1String(link.key))
            continue;
        if (usesSecondSite(language))
            return pageAddress(kHelpSecondHost, link.second);
        // Tested after the language: for languages 1 and 2 a key without a main path still gets
        // its page on the second site.
        if (!link.main.path)
            return QUrl(QString::fromUtf8(kHelpManualFolder), QUrl::StrictMode);
        return pageAddress(kHelpMainHost, link.main);
    }
    return QUrl();
}
