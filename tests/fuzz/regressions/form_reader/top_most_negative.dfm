object Host: Tcustom
  Top = -2147483648
  BorderStyle = bsNone
end
