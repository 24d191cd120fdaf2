object Form1: TTestForm
  Caption = 'Tree'
  Width = 100
  object Item1: TTestItem
    Count = 1
    object Inner: TTestItem
      Count = 2
      object Deep: TTestItem
        Caption = 'deep'
      end
    end
  end
  object Panel1: TTestPanel
    Columns = 3
    Count = 4
    Font.Height = -11
    OnClick = ItemClick
    OnChange = ItemChange
    object Button: TTestItem
      OnClick = ItemClick
    end
  end
end
