// Our Prosody authentication provider: a login's user name is the game's user id and its
// password the game-server session token; the pair is confirmed by the game-server peer's
// session check, never stored here and never logged.
#include "peers/chat/ChatServerPeer.h"

namespace peers {

// Both test_password and the SASL plain_test go through check. It refuses without a request when
// the URL is unset, the name is not 1 to 19 digits, or the password is empty or over 512 bytes.
// Otherwise it waits for the reply and accepts only status 200 with an Error field of exactly 0:
// "Error": 0, passes, "Error": 05 does not. user_exists looks at the form of the name alone and
// sends nothing.
const char* ChatAuthModuleSource() {
  // The raw string keeps the Lua quotes and patterns unescaped and ends at the first closing
  // parenthesis followed by LUA and a quote, so the script must not contain that sequence. The
  // literal has static lifetime; callers must not free it.
  return R"LUA(
local new_sasl = require "util.sasl".new;
local http = require "net.http";
local async = require "util.async";

local provider = { name = "gameserver" };
local check_url = module:get_option_string("gameserver_session_check_url");

local function is_user_id(text)
  return type(text) == "string" and #text > 0 and #text <= 19 and text:match("^%d+$") ~= nil;
end

local function check(username, password)
  if not check_url or not is_user_id(username) or type(password) ~= "string" or #password == 0
      or #password > 512 then
    return false;
  end
  local body = http.formencode({ userId = username, token = password });
  local response, err = async.wait_for(http.request(check_url, {
    method = "POST", body = body,
    headers = { ["Content-Type"] = "application/x-www-form-urlencoded" } }));
  if not response then
    module:log("warn", "session check of user %s failed: %s", username, tostring(err));
    return false;
  end
  local ok = response.code == 200 and type(response.body) == "string"
      and response.body:match('"Error"%s*:%s*0[,}]') ~= nil;
  if not ok then module:log("info", "login of user %s refused", username); end
  return ok;
end

function provider.test_password(username, password) return check(username, password); end
function provider.user_exists(username) return is_user_id(username); end
function provider.set_password() return nil, "Not supported"; end
function provider.create_user() return nil, "Not supported"; end
function provider.delete_user() return nil, "Not supported"; end
function provider.users() return function() return nil; end; end

function provider.get_sasl_handler()
  return new_sasl(module.host, {
    plain_test = function(sasl, username, password, realm)
      return check(username, password), true;
    end
  });
end

module:add_item("auth-provider", provider);
)LUA";
}

}  // namespace peers
