object Form1: TTestForm
  Caption = 'It''s a form'
  Width = $146
  object Item1: TTestItem
    Count = -2147483648
    Caption = 'abc'#13#10'def'
    Enabled = False
    Kind = tkThree
    Style = [tsBold, tsUnderline]
    Data = {
      0A1B
      2c3d}
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
  end
  object Item2: TTestItem
    Count = 2147483647
    Caption = 'first line, ' +
      'second line'
    Enabled = true
    Style = []
    Kind = TKTWO
    Data = {}
  end
end
