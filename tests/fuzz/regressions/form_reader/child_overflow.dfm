object Host: Tcustom
  object Panel1: TPanel
    Left = 2147483000
    Width = 2147483647
    Top = -2147483648
    Height = 2147483647
  end
end
