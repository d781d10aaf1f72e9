#pragma once
// HTTP for the whole client: GET, URL-encoded form POST and empty POST over libcurl's multi
// interface, with no thread of ours. The frame loop owns one HttpClient and calls Poll() at the
// start of every frame; callers keep the shared HttpRequest they were given and wait (or
// co_await) until IsDone(). A request always ends: with a body and a status, with an HTTP error
// (status >= 400, error text naming the code) or with a network error (refused, time-out,
// TLS, body too large, aborted). TLS peers and host names are always verified. Form values are
// never logged; RedactForm prints a form with its secrets masked.
#include "platform/http/HttpClient.h"
#include "platform/http/HttpForm.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpStatus.h"
#include "platform/http/SharedHttpClient.h"
