-- Sets: a sieve by set difference, a set built by union, and membership in a
-- set variable and in a character-set constant while scanning a text. A set
-- is a table of members, changed in place as a Lua programmer would write
-- P<-P-[J] and Q<-Q+[I].

local sor = io.read("l")
print(sor)
local r = math.tointeger(tonumber(sor))
local t = "A kis 3 macska 12 egeret fogott ki a 7 hordo mellett, majd 45 percig aludt az ablakban."
local mgh = {a = true, e = true, i = true, o = true, u = true}
local szamjegy = {}
for k = 0, 9 do szamjegy[tostring(k)] = true end
local d = 0
for _ = 1, r do
  local p = {}
  for i = 2, 250 do p[i] = true end
  for i = 2, 15 do
    if p[i] then
      local j = i * i
      while j <= 250 do
        p[j] = nil
        j = j + i
      end
    end
  end
  local q = {}
  for i = 2, 250 do
    if p[i] then q[i % 64] = true end
  end
  for i = 0, 63 do
    if q[i] then d = (d + i) % 1000000 end
  end
  for i = 1, #t do
    local c = t:sub(i, i)
    if mgh[c] then
      d = d + 1
    elseif szamjegy[c] then
      d = d + 2
    end
  end
end
print(d)
