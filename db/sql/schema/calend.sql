-- The payment calendar: the day on which an employer pays each calculation of a month. calculo is the
-- calendar's own numbering: 0 monthly, 1 fortnightly advance, 2 and 3 the first and second 13th-salary
-- instalments (the payroll's kinds 1, 2, 5 and 6). The payments event of a month takes the rows whose
-- payment day falls in it.
CREATE TABLE calend (
  empreg   INTEGER NOT NULL,
  meseano  DATE NOT NULL,
  calculo  SMALLINT NOT NULL,
  datapag  DATE,
  CONSTRAINT pk_calend PRIMARY KEY (empreg, meseano, calculo)
);
