-- A recursive function whose activation owns a 300-element array and uses one
-- element of it, R calls of depth 12..16.
local function lepcso(k)
  -- The activation's own array; its elements are set before they are read.
  local w = {}
  w[k] = k * k
  local r
  if k < 3 then
    r = w[k]
  else
    r = lepcso(k - 1) + lepcso(k - 2)
    r = (r + w[k]) % 1000
  end
  return r
end

local sor = io.read("l")
print(sor)
local rr = math.tointeger(tonumber(sor))
local s = 0
local n = 0
for k = 1, rr do
  n = lepcso(12 + k % 5)
  s = (s + n) % 1000000
end
print(n .. " " .. s)
